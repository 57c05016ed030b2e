/*
 * Acts on the replies to requests that named a handler. Each handler reads the reply, mostly
 * through a Parse function that gives plain records, then changes the player and emits a signal
 * for the screens. Parsing comes before changes, so a reply that is refused on the way leaves the
 * player as it was.
 */
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/LoginFill.h"
#include "game/server/NetworkMgr.h"
#include "game/server/SignIn.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/title.h"

namespace game {

namespace {

void BeginSeason(const ReplyData& data)
{
    ApplySeason(Player(), ParseSeason(data));
    ShowMessage(Text::NewSeason);
}

void Grant(GachaResult& draw)
{
    if (draw.type == RewardType::Hero) {
        // AddHero returns false for a hero that is already owned. The flag is stored in the draw
        // itself, so gachaDrawn has to be emitted after the grants.
        draw.duplicate = !Player().AddHero(draw.id, HeroLog::Gacha);
        return;
    }
    const double count = draw.type == RewardType::Item ? Tables().GetEvent_Count(EventCount::GachaItemAmount) : 1;
    Player().GrantReward({draw.type, draw.id, count}, HeroLog::Gacha);
}

void ExplainCouponRefusal(const std::string& error)
{
    if (error == "0" || error == "2")
        ShowMessage(Text::CouponInvalid);
    else if (error == "1")
        ShowMessage(Text::CouponExpired);
    else if (error == "3")
        ShowMessage(Text::CouponUsed);
}

}  // namespace

void NetworkMgr::LoginReceive(const ReplyData& data)
{
    FillPlayer(Player(), data);
    // Set only once the player is filled, because PlayerJson gives an empty object until then.
    Player().SetCheckTime(true);
    WaitingMgr::Instance()->Close();
    loggedIn.emit();
}

void NetworkMgr::SelectMailReceive(const ReplyData& data)
{
    if (!data.IsNull())
        mailReceived.emit(ParseMailbox(data));
}

void NetworkMgr::SelectRankingReceive(const ReplyData& data)
{
    if (data.IsNull())
        return;
    if (const std::optional<RankingReply> ranking = ParseRanking(data))
        rankingReceived.emit(*ranking);
}

void NetworkMgr::SelectOpponentReceive(const ReplyData& data)
{
    const OpponentsReply reply = ParseOpponents(data);
    WaitingMgr::Instance()->Close();
    if (reply.result == OpponentsReply::Result::Closed)
        ShowMessage(Text::NoOpponents);
    opponentsReceived.emit(reply);
}

void NetworkMgr::CheckColosseumReceive(const ReplyData& data)
{
    const std::string result = data["Result"].TextOrEmpty();
    if (result == "OK") {
        // The waiting display stays open here, since the accepted challenge goes on from this
        // signal.
        challengeAccepted.emit();
        return;
    }
    WaitingMgr::Instance()->Close();
    if (result == "Reset")
        BeginSeason(data);
}

void NetworkMgr::UpdateColosseumReceive(const ReplyData& data)
{
    const std::string result = data["Result"].TextOrEmpty();
    // An "OK" without a rank is valid and leaves the known rank unchanged.
    if (result == "OK" && data.Has("Rank")) {
        Player().SetColosseumRank(data["Rank"].Int());
    } else if (result == "Reset") {
        BeginSeason(data);
        Hub::Get().ClosePanels();
    }
}

void NetworkMgr::UpdateGachaReceive(const ReplyData& data)
{
    std::vector<GachaResult> draws = ParseGacha(data);
    Guide::Get().Notify({Script::Gacha, Script::GachaC});
    for (GachaResult& draw : draws)
        Grant(draw);
    gachaDrawn.emit(draws);
    WaitingMgr::Instance()->Close();
}

void NetworkMgr::CheckCouponReceive(const ReplyData& data)
{
    // TextOrEmpty turns a number into its text, so an "Error" of 1 and one of "1" both match in
    // ExplainCouponRefusal.
    const std::string result = data["Result"].TextOrEmpty();
    if (result == "OK") {
        for (const MailRecord& mail : ParseCouponRewards(data))
            InsertMail(mail.title, mail.body, mail.reward.type, mail.reward.id, static_cast<int>(mail.reward.count));
        ShowMessage(Text::RewardMailed);
    } else if (result == "Failed") {
        ExplainCouponRefusal(data["Error"].TextOrEmpty());
    }
    WaitingMgr::Instance()->Close();
}

void NetworkMgr::OutReceive(const ReplyData& /*data*/)
{
    // The sign-in is forgotten before the restart, so the game doesn't start again with the old
    // one.
    SignIn::Forget();
    System().Restart();
}

}  // namespace game
