/*
 * Copies the login reply into the player state, one group of fields at a time, and then derives
 * the rest. Table indices are read against the size of the table they point into, so the tables
 * have to be loaded before FillPlayer is called. Setters that take a Post are told not to post,
 * since these values came from the server. A field that cannot be read ends the fill part way,
 * with the earlier groups already stored.
 */
#include "game/server/LoginFill.h"

#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr int DaysPerWeek = 7;

void FillAccount(PlayerMgr& player, const ReplyData& login)
{
    // NetworkMgr::Send puts this IDX into its requests, so it has to be in place before anything
    // is posted for the account.
    player.SetIDX(login["IDX"].Int());
    player.SetChannel(login["Channel"].Count());
    // The season number sits in the first row of the Version list, not among the account's own
    // fields.
    player.SetColosseumNum(login["Version"].First(1).front()["ColosseumNum"].Int());
    player.SetName(login["Name"].Text());
    player.SetLv(login["Lv"].Count());
    player.SetExp(login["Exp"].Int());
    player.SetAttendance(login["Attendance"].Count());
    player.SetSaveBattleRank(ParseSeasonResult(login, "SaveBattle"));
}

void FillProgress(PlayerMgr& player, const ReplyData& login)
{
    player.SetQuest(login["Quest"].Count(), Post::No);
    // Unlike the floor below, the temple may be none.
    player.SetTemple(login["Temple"].RowOrNone(Tables().GetTempleCnt()), Post::No);
    player.SetAutoSkill(login["AutoSkill"].Number(), Post::No);
    player.SetStage(login["Stage"].Count(), Post::No);
    player.SetFloor(login["Floor"].Row(Tables().GetTowerCnt()));
    player.SetResurrection(login["Resurrection"].Count());
    player.SetPlaySpeed(login["PlaySpeed"].Count());
    player.SetPlaySpeedTime(login["PlaySpeedTime"].Number());
    // Only the skills in the list are touched; the others keep what the emptied state gave them.
    for (const ReplyData& row : login["PlayerSkill"].List())
        player.SetPlayerSkillEnchant(row["S_IDX"].Row(Tables().GetPlayerSkillCount()), row["S_Enchant"].Count(-1));
    for (const ReplyData& row : login["Tuto"].List())
        player.AddTuto(row["TutoName"].Text(), 0);
}

void FillBelongings(PlayerMgr& player, const ReplyData& login)
{
    for (const ReplyData& row : login["Resource"].List())
        player.SetResource(row["R_IDX"].Row(Tables().GetItemCnt()), row["R_Cnt"].Number());
    // The id names one artifact and the type is its table row, so two artifacts can share a type
    // but are still told apart.
    for (const ReplyData& row : login["Artifact"].List()) {
        player.AddArtifact({
            .id = row["A_IDX"].Count(),
            .type = row["A_Type"].Row(Tables().GetArtifactCount()),
            .enchant = row["A_Enchant"].Count(-1),
            .awaken = row["A_Awaken"].Step(),
            .equip = row["A_Equip"].Int(),
        });
    }
}

void FillHeroes(PlayerMgr& player, const ReplyData& login)
{
    const int heroes = Tables().GetHeroCnt();
    for (const ReplyData& row : login["Hero"].List())
        player.SetHero(row["H_IDX"].Row(heroes),
                       {row["H_Lv"].Count(-1), row["H_Grade"].Step(), row["H_Awaken"].Step()});
    for (const ReplyData& row : login["Connection"].List())
        player.AddConnection(row["C_IDX"].Row(Tables().GetPartyEffectCnt()), Post::No);
    // The colosseum party is not set here: it belongs to the season record and arrives through
    // ApplySeason.
    player.SetParty(PartyKind::Normal, ParseSlots(login, "HeroSlot"));
    player.SetParty(PartyKind::Tower, ParseSlots(login, "T_HeroSlot"));

    // Both exploration lists name an area and share this bound; the second also names a hero,
    // which is held to the hero table.
    const int areas = Tables().GetExplorationCnt();
    for (const ReplyData& row : login["ExplorationTime"].List())
        player.SetExplorationTime(row["ET_IDX"].RowOrFirst(areas), row["ET_Time"].NumberOrZero(), Post::No);
    for (const ReplyData& row : login["ExplorationHero"].List())
        player.AddExplorationHero(row["EH_IDX"].RowOrFirst(areas), row["EH_Hero"].RowOrFirst(heroes), Post::No);
}

void FillFairy(PlayerMgr& player, const ReplyData& login)
{
    const int fairies = Tables().GetFairyAlbumCount();
    player.SetFairy(login["Fairy"].RowOrFirst(fairies));
    // Levels run from 0 up to and including the maximum, hence one more than the maximum: with a
    // maximum of 10 there are 11 values, 0 to 10.
    player.SetFairyLv(login["FairyLv"].RowOrFirst(Tables().GetFairyMaxLv() + 1));
    player.SetFairyWorkTime(login["FairyWorkTime"].NumberOrZero());
    for (const ReplyData& row : login["FairyAlbum"].List())
        player.SetFairyAlbum(row["F_IDX"].RowOrFirst(fairies));
}

void FillGoals(PlayerMgr& player, const ReplyData& login)
{
    // Both achievement lists name their category by its position in AchievementCategories. The
    // bound is the size of that array, so the lookup stays inside it.
    const auto categoryOf = [](const ReplyData& row) {
        return AchievementCategories.at(row["A_Category"].Row(std::ssize(AchievementCategories)));
    };
    for (const ReplyData& row : login["AchievementChecker"].List()) {
        // The category is worked out first because the number of checkers, which bounds A_Num,
        // differs from one category to another.
        const AchievementCategory category = categoryOf(row);
        player.SetAchievementChecker(category, row["A_Num"].Row(player.AchievementCheckerCnt(category)),
                                     row["A_Checker"].Int());
    }
    for (const ReplyData& row : login["AchievementValue"].List()) {
        // The number is held to the table's size before the cast, because the cast itself would
        // take any integer.
        const auto type = static_cast<AchievementType>(row["A_Type"].Row(Tables().GetAchievementCnt()));
        player.SetAchievementValue(categoryOf(row), type, row["A_Value"].Number());
    }

    player.SetEventDays(login["EventDays"].IntOrZero());
    player.SetEventEndDate(login["EventEnd"].TextOrEmpty());
    for (const ReplyData& row : login["EventValue"].List()) {
        // Event missions use the same enum as achievements, but are bounded by the event table's
        // own count.
        const auto type = static_cast<AchievementType>(row["E_Type"].Row(Tables().GetEventAchievementCount()));
        player.SetEventValue(type, row["E_Value"].Number());
    }
    for (const ReplyData& row : login["EventCheck"].List())
        player.SetEventCheck(row["E_IDX"].Row(Tables().GetEventCount()), row["E_Check"].Int() != 0);
}

void FillLimits(PlayerMgr& player, const ReplyData& login)
{
    player.SetDungeon(login["Dungeon"].Int());
    player.SetTower(login["Tower"].Int());
    for (const ReplyData& row : login["DungeonE"].List()) {
        // The two counts are passed by position, entrances first and purchases second, so swapping
        // them would still compile.
        player.SetDungeonE(row["D_ContentType"].Row(Tables().GetDungeonContentCount()),
                           {row["D_EntranceCount"].Int(), row["D_BuyCount"].Int()});
    }
    for (const ReplyData& row : login["ResetItem"].List())
        player.SetResetItem(row["RI_IDX"].Row(Tables().GetResetItemCnt()), row["RI_Value"].Int());
    for (const ReplyData& row : login["StoreDaily"].List())
        player.SetStoreDaily(row["PackageID"].Row(Tables().GetPackageRowCnt()), row["SD_Cnt"].Int(), Post::No);
}

void FillSecretStore(PlayerMgr& player, const ReplyData& login)
{
    const std::vector<ReplyData> slots = login["Secret_Store"].List();
    // An account without any slots gets its store from the reset, and the loop below then has
    // nothing to do.
    if (slots.empty())
        player.ResetSecret_Store(0);
    for (const ReplyData& row : slots) {
        // Tab and list are read before the slot is stored because together they select the list
        // that bounds S_Num. A row with tab 1 and list 0 is held to GetSecret_StoreListCnt(1, 0).
        const int tab = row["S_Tab"].Row(SecretStoreTabCount);
        const int list = row["S_Limit"].Row(SecretStoreList::Count);
        player.SetSecret_Store(
            tab, row["Num"].Row(SecretStoreSlots),
            {row["S_Num"].Row(Tables().GetSecret_StoreListCnt(tab, list)), list, row["S_Cnt"].Int()});
    }
}

}  // namespace

// The groups of stored values come first and the derived state last. A new field belongs in one of
// the Fill functions, ahead of the update calls that may depend on it.
void FillPlayer(PlayerMgr& player, const ReplyData& login)
{
    FillAccount(player, login);
    FillProgress(player, login);
    FillBelongings(player, login);
    FillHeroes(player, login);
    FillFairy(player, login);
    FillGoals(player, login);
    FillLimits(player, login);
    FillSecretStore(player, login);
    // The season is parsed completely before ApplySeason starts, so a bad season field leaves none
    // of the season half applied.
    ApplySeason(player, ParseSeason(login));
    System().SetServerWeek(login["Week"].Row(DaysPerWeek));

    // From here on the calls work on the state filled above rather than on the reply, so they must
    // stay behind it. SetFirstAccess is the exception and stores one more field.
    player.UpdateAchiveCheck();
    player.CheckHeroUP();
    player.CheckNewConnection();
    player.SetFirstAccess(login["FirstAccess"].Int());
    player.UpdatePlayerSkillBuff();
    player.AutoCollectFairy();
    player.UpdateEventCheckable();
}

// Takes a record that is already parsed, so no reply field is read while the state changes. It
// overwrites the ranks, counts, score and colosseum party as one set.
void ApplySeason(PlayerMgr& player, const SeasonRecord& season)
{
    player.SetSaveRank(season.last);
    player.SetColosseumRank(season.rank);
    player.SetColosseumWin(season.wins);
    player.SetColosseumCnt(season.battles);
    player.SetColosseumScore(season.score);
    player.SetParty(PartyKind::Colosseum, season.party);
    // Charged items that the record does not list are left as they were.
    for (const ChargedRecord& charged : season.charged)
        player.SetChargedItem(charged.row, charged.count, charged.since);
}

}  // namespace game
