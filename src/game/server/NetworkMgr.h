#pragma once

#include "engine/device/HttpClient.h"
#include "engine/runtime/Signal.h"
#include "game/core/SingleTon.h"
#include "game/player/AccountSync.h"
#include "game/server/Replies.h"

#include <deque>
#include <memory>

namespace game {

class ReplyData;

// The game's client of its server. An operation builds and seals one request from the player state
// as it is at that moment, and queues it; a poll sends the queue one request at a time and checks
// each reply. Any failure restarts the game, which logs in again. The operations that ask for
// something hand the parsed answer to whoever listens to the signals below.
class NetworkMgr final : public SingleTon<NetworkMgr>, public AccountSync {
public:
    struct Request;

    Signal<> loggedIn;
    Signal<const std::vector<MailRecord>&> mailReceived;
    Signal<const RankingReply&> rankingReceived;
    // Whatever its result, this reply replaces the opponents that were on offer.
    Signal<const OpponentsReply&> opponentsReceived;
    // The colosseum fight may begin. The waiting popup is still open.
    Signal<> challengeAccepted;
    // The draws have been granted already.
    Signal<const std::vector<GachaResult>&> gachaDrawn;

    void Awake() override;

    // ---- The queue (NetworkMgr.cpp)

    // Starts the poll with an empty queue.
    void StartPost();
    // Gives up the request in flight. The queue keeps its entries, but nothing more is sent.
    void StopPost();
    int QueuedCount() const { return static_cast<int>(m_DataList.size()); }
    bool IsSending() const;

    // ---- What screens ask for (Operations.cpp; the replies are handled in ReplyHandlers.cpp)

    void Login();
    void SelectMail(int type = 0);
    void SelectRanking(RankingType type);
    void SelectOpponent(OpponentList list);
    // These three open the waiting popup until their reply is in.
    void CheckColosseum();
    void UpdateGacha(int kind, int draws);
    void CheckCoupon(std::string_view coupon);
    // Deletes the account, and restarts when the server has done so.
    void Out();

    // ---- What screens post

    void UpdateChannel();
    void UpdatePlayerName();
    void UpdatePlayerHeroSlot();
    void UpdatePlayerTowerHeroSlot();
    void UpdateColosseum() override;
    void UpdateTuto(std::string_view name);
    void UpdateResurrectionLog(int stage, RebirthBonus extras, double stones);
    void UpdatePackageLog(int package, std::string_view productId);
    void InsertMail(TextId title, TextId body, RewardType type, int id, int amount) override;
    void UpdateMail(int id, double amountLeft);
    void DeleteMail(int id);

    // ---- What the player state posts

    void UpdatePlayerQuest() override;
    void UpdatePlayerTemple() override;
    void UpdatePlayerAutoSkill() override;
    void UpdatePlayerCRank() override;
    void UpdatePlayerBRank() override;
    void UpdatePlayerDungeon() override;
    void UpdatePlayerTower() override;
    void UpdatePlayerResurrection() override;
    void UpdatePlayerStage() override;
    void UpdatePlayerFloor() override;
    void UpdatePlayerExp() override;
    void UpdatePlayerBattlePoint(int gain) override;
    void UpdatePlayerFairy() override;
    void UpdatePlayerFairyLv() override;
    void UpdatePlayerFairyWork() override;
    void UpdatePlayerPlaySpeed(int speed) override;
    void UpdateConnection(int effect) override;
    void UpdateSecret_Store(int tab, int slot) override;
    void UpdatePlayerDungeonE(int content) override;
    void UpdateResetItem(int row) override;
    void UpdateStoreDaily(int package, int count) override;
    void UpdateChargedItem(int row) override;
    void UpdatePlayerSkill(int skill) override;
    void UpdateAchievementChecker(AchievementCategory category, int num) override;
    void UpdateAchievementValue(AchievementCategory category, AchievementType type) override;
    void UpdateEventValue(AchievementType type) override;
    void UpdateEventCheck(int mission) override;
    void UpdateExplorationTime(int area, double endTime) override;
    void InsertExplorationHero(int area, int hero) override;
    void DeleteExplorationHero(int area, int hero) override;
    void DeleteArtifact(int id) override;
    void UpdateHero(int hero, HeroLog log) override;
    void UpdateArtifact(int id, ArtifactLog log) override;
    void UpdateResource(int item, double change) override;
    void ResetResource() override;
    void ResetHero() override;
    void UpdateFairyAlbum() override;

private:
    using Handler = void (NetworkMgr::*)(const ReplyData& data);

    // One queued request, sealed and ready to go.
    struct Data {
        std::string url;
        std::string form;
        std::string function;  // the key; empty for none
        Handler onFinished = nullptr;
    };
    using DataPtr = std::shared_ptr<const Data>;

    void Send(Request request);
    void SendWithoutAccount(Request request);
    void AddDatatList(DataPtr request);
    void RemoveDataList(const DataPtr& request);
    HttpTransferPtr Transmit(const Data& request);
    Routine Poll();
    Routine TimeOut();
    void Receive(const Data& request, const HttpTransfer& transfer);
    bool Check(const ReplyData& check);
    void TurnAway(TextId reason, Callback onClose);
    void OnRestart();

    void LoginReceive(const ReplyData& data);
    void SelectMailReceive(const ReplyData& data);
    void SelectRankingReceive(const ReplyData& data);
    void SelectOpponentReceive(const ReplyData& data);
    void CheckColosseumReceive(const ReplyData& data);
    void UpdateColosseumReceive(const ReplyData& data);
    void UpdateGachaReceive(const ReplyData& data);
    void CheckCouponReceive(const ReplyData& data);
    void OutReceive(const ReplyData& data);

    // Oldest first. The request in flight stays at the front until it is answered or replaced.
    std::deque<DataPtr> m_DataList;
};

inline NetworkMgr& Network()
{
    return *NetworkMgr::Instance();
}

}  // namespace game
