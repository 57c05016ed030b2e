/*
 * Turns changes of the player state, and questions to the server, into requests. Most methods read
 * current values from Player(), put them into JSON members under column names and hand endpoint,
 * key and members to Send. The key says what a request is about, so a newer request can take the
 * place of an older one with the same key; NoKey is for those that must each count. Since values
 * are read during the call, the local state has to be changed first. Methods near the end also
 * name a reply handler, which applies the answer or passes it on as a signal.
 */
#include "game/core/ConfigMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/Request.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

using nlohmann::json;
using Request = NetworkMgr::Request;

// Gains and log rows add up on the server, so a newer one must never take an older one's place.
const std::string NoKey;

// Appends the row to the name so that each row has a key of its own: "UpdateHero" and 12 give
// "UpdateHero12". Without the row, a change to hero 12 could take the place of one to hero 7.
std::string Key(std::string name, int row)
{
    return name += std::to_string(row);
}

// The comma keeps pairs apart: 1 and 23 give "1,23" while 12 and 3 give "12,3". Joined without it,
// both would end in "123" and share a key.
std::string Key(std::string name, int first, int second)
{
    return Key(Key(std::move(name), first) + ',', second);
}

// Adds the table's name to the members, for endpoints that are told which table to work on. A
// "Table" member that is already there would be overwritten, so no column passed in may have that
// name.
Request ToTable(std::string_view endpoint, const char* table, std::string key, json members)
{
    members["Table"] = table;
    return {endpoint, std::move(key), std::move(members)};
}

Request UpdatePlayer(std::string key, json members)
{
    return ToTable("UpdateTable.php", "T_Player", std::move(key), std::move(members));
}

Request Upsert(const char* table, std::string key, json members)
{
    return ToTable("UpsertTable.php", table, std::move(key), std::move(members));
}

// Log rows come with NoKey, because two equal rows are two events. A row that stands for a state,
// such as a hero being in an area, comes with a key.
Request Insert(const char* table, std::string key, json members)
{
    return ToTable("InsertTable.php", table, std::move(key), std::move(members));
}

Request Delete(const char* table, std::string key, json members)
{
    return ToTable("DeleteTable.php", table, std::move(key), std::move(members));
}

// Adds one member for each party slot, numbered from 0: the prefix "T_HeroSlot" gives
// "T_HeroSlot0", "T_HeroSlot1" and so on up to PartySize - 1. Members passed in are kept, which
// lets UpdateColosseum send its counters and its party in one request.
json WithSlots(const std::string& prefix, PartyKind party, json members = json::object())
{
    for (int slot = 0; slot < PartySize; ++slot)
        members[Key(prefix, slot)] = Player().GetHeroSlot(slot, party);
    return members;
}

// The bytes that the first character of a UTF-8 text takes.
size_t FirstCharacterSize(std::string_view text)
{
    // An empty text gives 0, which keeps both substr calls in CheckCoupon within range.
    size_t size = std::min<size_t>(1, text.size());
    // Bytes of the form 10xxxxxx continue a character. For "é12", the bytes C3 A9 31 32, A9 & C0
    // is 80 and the size grows to 2; then 31 & C0 is 0 and the loop ends.
    while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U)
        ++size;
    return size;
}

}  // namespace

// ---- The account's own row

void NetworkMgr::UpdateChannel()
{
    // The channel is written to T_Login and not to T_Player, so this can't go through
    // UpdatePlayer.
    Send(ToTable("UpdateTable.php", "T_Login", "UpdateChannel", {{"Channel", Player().GetChannel()}}));
}

void NetworkMgr::UpdatePlayerQuest()
{
    Send(UpdatePlayer("UpdatePlayerQuest", {{"Quest", Player().GetQuest()}}));
}

void NetworkMgr::UpdatePlayerTemple()
{
    Send(UpdatePlayer("UpdatePlayerTemple", {{"Temple", Player().GetTemple()}}));
}

void NetworkMgr::UpdatePlayerAutoSkill()
{
    Send(UpdatePlayer("UpdatePlayerAutoSkill", {{"AutoSkill", Player().GetAutoSkill()}}));
}

// C_Rank is sent as a constant 0 and isn't read from the player. UpdatePlayerBRank does the same
// with B_Rank.
void NetworkMgr::UpdatePlayerCRank()
{
    Send(UpdatePlayer("UpdatePlayerCRank", {{"C_Rank", 0}}));
}

void NetworkMgr::UpdatePlayerBRank()
{
    Send(UpdatePlayer("UpdatePlayerBattleRanking", {{"B_Rank", 0}}));
}

void NetworkMgr::UpdatePlayerDungeon()
{
    Send(UpdatePlayer("UpdatePlayerDungeon", {{"Dungeon", Player().GetDungeon()}}));
}

void NetworkMgr::UpdatePlayerTower()
{
    Send(UpdatePlayer("UpdatePlayerTower", {{"Tower", Player().GetTower()}}));
}

void NetworkMgr::UpdatePlayerResurrection()
{
    Send(UpdatePlayer("UpdatePlayerResurrection", {{"Resurrection", Player().GetResurrection()}}));
}

void NetworkMgr::UpdatePlayerName()
{
    Send(UpdatePlayer("UpdatePlayerName", {{"Name", Player().GetName()}}));
}

void NetworkMgr::UpdatePlayerStage()
{
    Send(UpdatePlayer("UpdatePlayerStage", {{"Stage", Player().GetStageFull()}}));
}

void NetworkMgr::UpdatePlayerFloor()
{
    Send(UpdatePlayer("UpdatePlayerFloor", {{"Floor", Player().GetFloor()}}));
}

void NetworkMgr::UpdatePlayerExp()
{
    // Level and experience share one request, so the server can't receive a new level with the
    // experience that belonged to the old one.
    Send(UpdatePlayer("UpdatePlayerExp", {{"Lv", Player().GetLv()}, {"Exp", Player().GetExp()}}));
}

// The gain is a difference and not a new total. Gains of 5 and 3 must go out as two requests to
// make 8; under a shared key the 3 could take the place of the 5.
void NetworkMgr::UpdatePlayerBattlePoint(int gain)
{
    Send(UpdatePlayer(NoKey, {{"BattlePoint", gain}}));
}

void NetworkMgr::UpdatePlayerFairy()
{
    Send(UpdatePlayer("UpdatePlayerFairy", {{"Fairy", Player().GetFairy()}}));
}

void NetworkMgr::UpdatePlayerFairyLv()
{
    Send(UpdatePlayer("UpdatePlayerFairyLv", {{"FairyLv", Player().GetFairyLv()}}));
}

void NetworkMgr::UpdatePlayerFairyWork()
{
    Send(UpdatePlayer("UpdatePlayerFairyWork", {{"FairyWorkTime", Player().GetFairyWorkTime()}}));
}

void NetworkMgr::UpdatePlayerPlaySpeed(int speed)
{
    // The speed comes from the caller, while the time that belongs to it is read from the player,
    // so the time must be up to date before the call.
    Send(UpdatePlayer("UpdatePlayerPlaySpeed", {{"PlaySpeed", speed}, {"PlaySpeedTime", Player().GetPlaySpeedTime()}}));
}

void NetworkMgr::UpdatePlayerHeroSlot()
{
    Send(UpdatePlayer("UpdatePlayerHeroSlot", WithSlots("HeroSlot", PartyKind::Normal)));
}

void NetworkMgr::UpdatePlayerTowerHeroSlot()
{
    Send(UpdatePlayer("UpdatePlayerTowerHeroSlot", WithSlots("T_HeroSlot", PartyKind::Tower)));
}

// ---- Tables with a row for each key

void NetworkMgr::UpdateTuto(std::string_view name)
{
    // The name is part of the key, so finishing two tutorials in a row gives two requests that
    // don't displace each other.
    Send(Upsert("T_Tutorial", "UpdateTutorial" + std::string(name), {{"TutoName", name}}));
}

void NetworkMgr::UpdateConnection(int effect)
{
    Send(Upsert("T_Connection", Key("UpdateConnection", effect), {{"C_IDX", effect}}));
}

void NetworkMgr::UpdateSecret_Store(int tab, int slot)
{
    const SecretStoreSlot& offer = Player().GetSecret_Store(tab, slot);
    Send(Upsert(
        "T_SecretStore", Key("UpdateSecret_Store", slot),
        {{"Num", slot}, {"S_Tab", tab}, {"S_Num", offer.num}, {"S_Limit", offer.limit}, {"S_Cnt", offer.count}}));
}

void NetworkMgr::UpdatePlayerDungeonE(int content)
{
    Send(Upsert("T_Dungeone", Key("UpdateDungeonE", content),
                {{"D_ContentType", content},
                 {"D_EntranceCount", Player().GetDungeonEEntranceCount(content)},
                 {"D_BuyCount", Player().GetDungeonEBuyCount(content)}}));
}

// RI_Value is the player's counter, but RI_Reset comes from the game's tables and is the same for
// all players.
void NetworkMgr::UpdateResetItem(int row)
{
    Send(Upsert(
        "T_ResetItem", Key("UpdateResetItem", row),
        {{"RI_IDX", row}, {"RI_Value", Player().GetResetItem(row)}, {"RI_Reset", Tables().GetResetItemReset(row)}}));
}

void NetworkMgr::UpdateStoreDaily(int package, int count)
{
    Send(Upsert("T_StoreDaily", Key("UpdateStoreDaily", package), {{"PackageID", package}, {"SD_Cnt", count}}));
}

void NetworkMgr::UpdateChargedItem(int row)
{
    Send(
        Upsert("T_ChargedItem", Key("UpdateChargedItem", row),
               {{"CI_IDX", row}, {"CI_Cnt", Player().GetChargedItem(row)}, {"CI_Time", Player().GetChargedTime(row)}}));
}

void NetworkMgr::UpdatePlayerSkill(int skill)
{
    Send(Upsert("T_PlayerSkill", Key("UpdatePlayerSkill", skill),
                {{"S_IDX", skill}, {"S_Enchant", Player().GetPlayerSkillEnchant(skill)}}));
}

// The key holds category and number, as in "UpdateAchievementChecker1,4", because the same number
// can occur in several categories. Key takes ints and needs the cast; the JSON library writes an
// enum as its underlying number by itself.
void NetworkMgr::UpdateAchievementChecker(AchievementCategory category, int num)
{
    Send(Upsert(
        "T_AchievementChecker", Key("UpdateAchievementChecker", static_cast<int>(category), num),
        {{"A_Category", category}, {"A_Num", num}, {"A_Checker", Player().GetAchievementChecker(category, num)}}));
}

void NetworkMgr::UpdateAchievementValue(AchievementCategory category, AchievementType type)
{
    Send(Upsert(
        "T_AchievementValue", Key("UpdateAchievementValue", static_cast<int>(category), static_cast<int>(type)),
        {{"A_Category", category}, {"A_Type", type}, {"A_Value", Player().GetAchievementValue(category, type)}}));
}

void NetworkMgr::UpdateEventValue(AchievementType type)
{
    Send(Upsert("T_EventValue", Key("UpdateEventValue", static_cast<int>(type)),
                {{"E_Type", type}, {"E_Value", Player().GetEventValueFromType(type)}}));
}

void NetworkMgr::UpdateEventCheck(int mission)
{
    // The flag is sent as the number 1 or 0, not as a JSON true or false; PlayerJson writes the
    // same 1 for a claimed mission.
    Send(Upsert("T_EventCheck", Key("UpdateEventCheck", mission),
                {{"E_IDX", mission}, {"E_Check", Player().GetEventCheck(mission) ? 1 : 0}}));
}

void NetworkMgr::UpdateExplorationTime(int area, double endTime)
{
    Send(Upsert("T_ExplorationTime", Key("UpdateExplorationTime", area), {{"ET_IDX", area}, {"ET_Time", endTime}}));
}

// ---- Rows that are added and removed

void NetworkMgr::UpdateResurrectionLog(int stage, RebirthBonus extras, double stones)
{
    Send(Insert("T_ResurrectionLog", NoKey,
                {{"Log", 1},
                 {"R_Stage", stage},
                 {"R_AD", extras.video ? 1 : 0},
                 {"R_Diamond", extras.diamonds ? 1 : 0},
                 {"R_Item", stones}}));
}

void NetworkMgr::UpdatePackageLog(int package, std::string_view productId)
{
    Send(Insert(
        "T_PackageLog", NoKey,
        {{"Log", 1}, {"P_IDX", package}, {"P_MarketType", Config().GetMarketType()}, {"P_ProductID", productId}}));
}

// The key has another name than that of DeleteExplorationHero. Adding a hero to an area and then
// removing it therefore gives two separate requests, and the removal doesn't displace the
// addition.
void NetworkMgr::InsertExplorationHero(int area, int hero)
{
    Send(Insert("T_ExplorationHero", Key("InsertExplorationHero", area, hero),
                {{"Log", 0}, {"EH_IDX", area}, {"EH_Hero", hero}}));
}

void NetworkMgr::DeleteExplorationHero(int area, int hero)
{
    Send(Delete("T_ExplorationHero", Key("DeleteExplorationHero", area, hero), {{"EH_IDX", area}, {"EH_Hero", hero}}));
}

// Only the id is needed, so this can be called after the artifact has left the player state.
// UpdateArtifact looks the artifact up there and has to be called while it is owned.
void NetworkMgr::DeleteArtifact(int id)
{
    Send(Delete("T_Artifact", Key("DeleteArtifact", id), {{"A_IDX", id}}));
}

void NetworkMgr::DeleteMail(int id)
{
    Send(Delete("T_Mail", Key("DeleteMail", id), {{"M_IDX", id}}));
}

// ---- Changes with an endpoint of their own

void NetworkMgr::UpdateHero(int hero, HeroLog log)
{
    const PlayerMgr& player = Player();
    Send({"UpdateHero.php",
          Key("UpdateHero", hero),
          {{"H_IDX", hero},
           {"H_Lv", player.GetHeroLv(hero)},
           {"H_Grade", player.GetHeroGrade(hero)},
           {"H_Awaken", player.GetHeroAwaken(hero)},
           {"H_Log", log}}});
}

void NetworkMgr::UpdateArtifact(int id, ArtifactLog log)
{
    const OwnedArtifact& artifact = Player().GetArtifact(id);
    Send({"UpdateArtifact.php",
          Key("UpdateArtifact", id),
          {{"A_IDX", id},
           {"A_Type", artifact.type},
           {"A_Enchant", artifact.enchant},
           {"A_Awaken", artifact.awaken},
           {"A_Equip", artifact.equip},
           {"A_Log", log}}});
}

void NetworkMgr::UpdateResource(int item, double change)
{
    Send({"UpsertResource.php",
          Key("UpsertResource", item),
          {{"R_IDX", item}, {"R_Cnt", change}, {"R_CntPrev", Player().GetResourceDivision(item)}}});
}

void NetworkMgr::ResetResource()
{
    // Members and handler are left out: the server needs no values for this, and its reply isn't
    // acted on.
    Send({"ResetResource.php", "ResetResource"});
}

void NetworkMgr::ResetHero()
{
    Send({"ResetHero.php", "ResetHero"});
}

void NetworkMgr::UpdateFairyAlbum()
{
    Send({"UpdateFairy.php", "UpdateFairyAlbum", {{"FairyAlbums", Player().GetFairyAlbum()}}});
}

// Raises the mail badge at once, without waiting for the server's answer. Two equal mails are two
// gifts, so there is no key; CheckCouponReceive depends on this when it calls the method once for
// each reward.
void NetworkMgr::InsertMail(TextId title, TextId body, RewardType type, int id, int amount)
{
    Player().Badges().mail = true;
    Send({"InsertMail.php",
          NoKey,
          {{"M_Type", 0},
           {"M_Name", title},
           {"M_Info", body},
           {"M_ItemType", type},
           {"M_ItemIDX", id},
           {"M_ItemValue", amount}}});
}

// The amount is what is left in the mail, not what was taken out. That is why a key fits here: if
// 10 and then 4 are left, the 4 alone is enough.
void NetworkMgr::UpdateMail(int id, double amountLeft)
{
    Send(ToTable("UpdateMail.php", "T_Mail", Key("UpdateMail", id), {{"M_IDX", id}, {"M_ItemValue", amountLeft}}));
}

// ---- Requests whose reply is acted on

void NetworkMgr::Login()
{
    const json members{
        {"Version", SystemMgr::GetVersion()}, {"Type", Prefs().GetLoginType()}, {"ID", Prefs().GetLoginID()}};
    SendWithoutAccount({"Login.php", "Login", members, &NetworkMgr::LoginReceive});
}

// Opens the waiting display before sending. CheckColosseumReceive closes it again, except when the
// challenge is accepted.
void NetworkMgr::CheckColosseum()
{
    WaitingMgr::Instance()->Show();
    Send({"CheckColosseum.php",
          "CheckColosseum",
          {{"ColosseumNum", Player().GetColosseumNum()}},
          &NetworkMgr::CheckColosseumReceive});
}

// Counters and party travel in one request, so the server gets a score together with the heroes
// that earned it. WithSlots works on its own copy of the counters.
void NetworkMgr::UpdateColosseum()
{
    const ColosseumState& record = Player().GetColosseum();
    const json counters{{"ColosseumNum", record.season},
                        {"C_Win", record.wins},
                        {"C_Cnt", record.battles},
                        {"C_Score", record.score},
                        {"Channel", Player().GetChannel()}};
    Send({"UpdateColosseum.php", "UpdateColosseum", WithSlots("C_HeroSlot", PartyKind::Colosseum, counters),
          &NetworkMgr::UpdateColosseumReceive});
}

void NetworkMgr::SelectOpponent(OpponentList list)
{
    // "Reset" is the value of the list asked for: 0 for the current opponents and 1 for fresh
    // ones.
    Send({"SelectOpponent.php",
          "SelectOpponent",
          {{"Reset", list}, {"Channel", Player().GetChannel()}},
          &NetworkMgr::SelectOpponentReceive});
}

// Nothing is granted here. UpdateGachaReceive adds the rewards and closes the waiting display once
// the server has drawn them. Kind 2 with 10 draws has the key "UpdateGacha2,10".
void NetworkMgr::UpdateGacha(int kind, int draws)
{
    WaitingMgr::Instance()->Show();
    Send({"SelectGacha.php",
          Key("UpdateGacha", kind, draws),
          {{"P_ID", kind}, {"P_Count", draws}},
          &NetworkMgr::UpdateGachaReceive});
}

void NetworkMgr::SelectMail(int type)
{
    Send({"SelectMail.php", "SelectMail", {{"M_Type", type}}, &NetworkMgr::SelectMailReceive});
}

// The key doesn't hold the type, so requests for different rankings share it and a newer one can
// take an older one's place. The reply names its own type.
void NetworkMgr::SelectRanking(RankingType type)
{
    Send({"SelectRanking.php",
          "SelectRanking",
          {{"R_Type", type}, {"Channel", Player().GetChannel()}},
          &NetworkMgr::SelectRankingReceive});
}

void NetworkMgr::CheckCoupon(std::string_view coupon)
{
    WaitingMgr::Instance()->Show();
    // The first character is the coupon's type and the rest its number: "A123" is sent as "A" and
    // "123". Cutting after a whole character, not after one byte, keeps both parts valid UTF-8.
    const size_t split = FirstCharacterSize(coupon);
    Send({"CheckCoupon.php",
          "CheckCoupon",
          {{"CT_Type", coupon.substr(0, split)}, {"CN_Num", coupon.substr(split)}},
          &NetworkMgr::CheckCouponReceive});
}

void NetworkMgr::Out()
{
    // The empty object only fills the place of the members, since the handler comes after them.
    Send({"Out.php", "Out", json::object(), &NetworkMgr::OutReceive});
}

}  // namespace game
