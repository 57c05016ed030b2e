/*
 * Writes the player state as one JSON text. PlayerJson starts from the single values that Scalars
 * returns, and the Write functions then add their own keys to the same object, mostly lists with
 * one small object per row. Each row carries its index or id, because rows without content are
 * skipped and a position in the list would say nothing. The player is only read. The JSON library
 * keeps object keys sorted, so the order of the Write calls doesn't show in the text, but the
 * order inside a list does.
 */
#include "game/server/PlayerJson.h"

#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

using nlohmann::json;

// Starting from an array makes a list without rows appear as [] and not as null. The reference
// points into out and stays valid while further keys are added, because the library's default
// object is a std::map; with a type that keeps its members in a vector, functions holding two
// lists at once would break.
json& NewList(json& out, const char* key)
{
    return out[key] = json::array();
}

// Sorts a copy, so the player's own order stays as it is.
std::vector<int> Sorted(std::span<const int> ids)
{
    std::vector<int> sorted(ids.begin(), ids.end());
    std::ranges::sort(sorted);
    return sorted;
}

// Writes one object per id in ascending order: the ids 7 and 3 under "C_IDX" become
// [{"C_IDX":3},{"C_IDX":7}].
void WriteIds(json& list, const char* key, std::span<const int> ids)
{
    for (const int id : Sorted(ids))
        list.push_back({{key, id}});
}

void WriteSeasonResult(json& out, const std::string& prefix, const SeasonResult& result)
{
    // A negative rank means that there is none and is written as null, while 0 stays 0. With the
    // prefix "SaveBattle" the key is "SaveBattleRank".
    out[prefix + "Rank"] = result.rank < 0 ? json() : json(result.rank);
    out[prefix + "Score"] = result.score;
    out[prefix + "Last"] = result.last;
}

// Returns the object that the Write functions extend, so it has to come first. The column names
// are those that the UpdatePlayer methods send, where both exist.
json Scalars(const PlayerMgr& player)
{
    return {
        {"IDX", player.GetIDX()},
        {"Channel", player.GetChannel()},
        {"Name", player.GetName()},
        {"Lv", player.GetLv()},
        {"Exp", player.GetExp()},
        {"Quest", player.GetQuest()},
        {"Temple", player.GetTemple()},
        {"AutoSkill", player.GetAutoSkill()},
        {"Stage", player.GetStageFull()},
        {"Floor", player.GetFloor()},
        {"Attendance", player.GetAttendance()},
        {"Dungeon", player.GetDungeon()},
        {"Tower", player.GetTower()},
        {"Resurrection", player.GetResurrection()},
        {"PlaySpeed", player.GetBoughtPlaySpeed()},
        {"PlaySpeedTime", player.GetPlaySpeedTime()},
        {"Fairy", player.GetFairy()},
        {"FairyLv", player.GetFairyLv()},
        {"FairyWorkTime", player.GetFairyWorkTime()},
        {"EventDays", player.GetEventDays()},
        {"EventEnd", player.GetEventEndText()},
        {"FirstAccess", player.GetFirstAccess()},
    };
}

void WriteColosseum(json& out, const PlayerMgr& player)
{
    const ColosseumState& record = player.GetColosseum();
    // The season's number is wrapped as a list with a single row, "Version":[{"ColosseumNum":3}]
    // for season 3.
    NewList(out, "Version").push_back({{"ColosseumNum", record.season}});
    out["C_Rank"] = record.rank;
    out["C_Win"] = record.wins;
    out["C_Cnt"] = record.battles;
    out["C_Score"] = record.score;
    // This party is one array under one key, unlike the numbered "HeroSlot0" keys that WriteHeroes
    // makes for the other two.
    out["C_HeroSlot"] = player.GetParty(PartyKind::Colosseum).slots;
    WriteSeasonResult(out, "Save", record.lastSeason);
    WriteSeasonResult(out, "SaveBattle", record.lastBattleSeason);
}

void WriteHeroes(json& out, const PlayerMgr& player)
{
    json& heroes = NewList(out, "Hero");
    for (int hero = 0; hero < Tables().GetHeroCnt(); ++hero) {
        // The loop runs over the table and not over the owned heroes, which gives the rows in
        // ascending order without sorting.
        if (player.HasHero(hero)) {
            heroes.push_back({{"H_IDX", hero},
                              {"H_Lv", player.GetHeroLv(hero)},
                              {"H_Grade", player.GetHeroGrade(hero)},
                              {"H_Awaken", player.GetHeroAwaken(hero)}});
        }
    }
    for (int slot = 0; slot < PartySize; ++slot) {
        out["HeroSlot" + std::to_string(slot)] = player.GetHeroSlot(slot);
        out["T_HeroSlot" + std::to_string(slot)] = player.GetTowerHeroSlot(slot);
    }
    WriteIds(NewList(out, "Connection"), "C_IDX", player.GetConnections());
}

void WriteExpeditions(json& out, const PlayerMgr& player)
{
    json& times = NewList(out, "ExplorationTime");
    json& heroes = NewList(out, "ExplorationHero");
    for (int area = 0; area < Tables().GetExplorationCnt(); ++area) {
        // An area without an end time has -1 and gets no row. Its heroes are written all the same,
        // because the two lists don't depend on each other.
        if (player.GetExplorationTime(area) != -1)
            times.push_back({{"ET_IDX", area}, {"ET_Time", player.GetExplorationTime(area)}});
        for (const int hero : Sorted(player.GetExplorationHeroes(area)))
            heroes.push_back({{"EH_IDX", area}, {"EH_Hero", hero}});
    }
}

void WriteBelongings(json& out, const PlayerMgr& player)
{
    json& items = NewList(out, "Resource");
    // No amount is skipped, not even 0, since leaving one out would shift the items after it.
    // R_Cnt is the amount held here, whereas UpdateResource sends a change under that name.
    for (int item = 0; item < Tables().GetItemCnt(); ++item)
        items.push_back({{"R_IDX", item}, {"R_Cnt", player.GetResourceDivision(item)}});

    // The player is const, so the artifacts are copied before they are sorted by id. The order in
    // which they were gained then makes no difference to the text.
    std::vector<OwnedArtifact> owned(player.GetArtifacts().begin(), player.GetArtifacts().end());
    std::ranges::sort(owned, {}, &OwnedArtifact::id);
    json& artifacts = NewList(out, "Artifact");
    for (const OwnedArtifact& artifact : owned) {
        artifacts.push_back({{"A_IDX", artifact.id},
                             {"A_Type", artifact.type},
                             {"A_Enchant", artifact.enchant},
                             {"A_Awaken", artifact.awaken},
                             {"A_Equip", artifact.equip}});
    }
    WriteIds(NewList(out, "FairyAlbum"), "F_IDX", player.GetFairyAlbum());
}

void WriteLearning(json& out, const PlayerMgr& player)
{
    json& skills = NewList(out, "PlayerSkill");
    for (int skill = 0; skill < Tables().GetPlayerSkillCount(); ++skill) {
        // An enchant of 0 is a skill at its first level and is written; only a negative one counts
        // as not learned.
        if (player.GetPlayerSkillEnchant(skill) >= 0)
            skills.push_back({{"S_IDX", skill}, {"S_Enchant", player.GetPlayerSkillEnchant(skill)}});
    }
    json& tutorials = NewList(out, "Tuto");
    // Only the name is written. The step stays out, as it does in UpdateTuto.
    for (const auto& [name, step] : player.GetTutorials())
        tutorials.push_back({{"TutoName", name}});
}

void WriteAchievements(json& out, const PlayerMgr& player)
{
    json& claims = NewList(out, "AchievementChecker");
    json& values = NewList(out, "AchievementValue");
    for (const AchievementCategory category : AchievementCategories) {
        const AchievementState& state = player.GetAchievements(category);
        // Claims of 0, 2, 0 give a single row with A_Num 1 and A_Checker 2, so the index has to be
        // part of the row. The values below work the same way with A_Type.
        for (size_t num = 0; num < state.claims.size(); ++num) {
            if (state.claims[num] != 0)
                claims.push_back({{"A_Category", category}, {"A_Num", num}, {"A_Checker", state.claims[num]}});
        }
        for (size_t type = 0; type < state.values.size(); ++type) {
            if (state.values[type] != 0)
                values.push_back({{"A_Category", category}, {"A_Type", type}, {"A_Value", state.values[type]}});
        }
    }
}

void WriteEvent(json& out, const EventState& event)
{
    json& values = NewList(out, "EventValue");
    for (size_t type = 0; type < event.values.size(); ++type) {
        // Event values are kept as fractions but written without them: 3.7 becomes 3.
        if (event.values[type] != 0)
            values.push_back({{"E_Type", type}, {"E_Value", std::trunc(event.values[type])}});
    }
    json& claims = NewList(out, "EventCheck");
    for (size_t mission = 0; mission < event.claimed.size(); ++mission) {
        if (event.claimed[mission])
            claims.push_back({{"E_IDX", mission}, {"E_Check", 1}});
    }
}

void WriteLimits(json& out, const PlayerMgr& player)
{
    json& charged = NewList(out, "ChargedItem");
    // Each charged row is written, including those with a count of 0, unlike the reset counters
    // below.
    for (int row = 0; row < Tables().GetChargedItemCnt(); ++row)
        charged.push_back(
            {{"CI_IDX", row}, {"CI_Cnt", player.GetChargedItem(row)}, {"CI_Time", player.GetChargedTime(row)}});

    json& counters = NewList(out, "ResetItem");
    for (int row = 0; row < Tables().GetResetItemCnt(); ++row) {
        if (player.GetResetItem(row) != 0)
            counters.push_back({{"RI_IDX", row}, {"RI_Value", player.GetResetItem(row)}});
    }
    json& entries = NewList(out, "DungeonE");
    for (int content = 0; content < Tables().GetDungeonContentCount(); ++content) {
        // A content is written as soon as one of its counters is above 0: with 0 bought and 2 left
        // there is a row, with 0 and 0 there is none.
        if (const int bought = player.GetDungeonEBuyCount(content), left = player.GetDungeonEEntranceCount(content);
            bought + left > 0)
            entries.push_back({{"D_ContentType", content}, {"D_EntranceCount", left}, {"D_BuyCount", bought}});
    }
}

void WriteStores(json& out, const PlayerMgr& player)
{
    json& packages = NewList(out, "StoreDaily");
    for (const DailyPackage& owned : player.GetDailyPackages())
        packages.push_back({{"PackageID", owned.package}, {"SD_Cnt", owned.count}});
    // Objects are compared member by member in the order of their keys. "PackageID" comes before
    // "SD_Cnt", so this sorts by package and then by count.
    std::sort(packages.begin(), packages.end());

    json& offers = NewList(out, "Secret_Store");
    // Walking tabs and then slots fixes the order, so no sort is needed.
    for (int tab = 0; tab < SecretStoreTabCount; ++tab) {
        for (int slot = 0; slot < SecretStoreSlots; ++slot) {
            const SecretStoreSlot& offer = player.GetSecret_Store(tab, slot);
            offers.push_back({{"S_Tab", tab},
                              {"Num", slot},
                              {"S_Num", offer.num},
                              {"S_Limit", offer.limit},
                              {"S_Cnt", offer.count}});
        }
    }
}

}  // namespace

std::string PlayerJson(const PlayerMgr& player)
{
    // Between a restart and the next login the state may not fit the tables.
    if (!player.GetCheckTime())
        return "{}";
    json out = Scalars(player);
    WriteColosseum(out, player);
    WriteHeroes(out, player);
    WriteExpeditions(out, player);
    WriteBelongings(out, player);
    WriteLearning(out, player);
    WriteAchievements(out, player);
    WriteEvent(out, player.GetEvent());
    WriteLimits(out, player);
    WriteStores(out, player);
    // Without indentation, and with non-ASCII characters kept as they are. Bytes that aren't valid
    // UTF-8, which a name could contain, are replaced; the library's default would throw an
    // exception here.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace game
