#pragma once

#include "game/player/PlayerTypes.h"
#include "game/tables/AbilityType.h"
#include "game/tables/AchievementType.h"
#include "game/tables/stores/SecretStoreTable.h"

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// The plain records that PlayerMgr keeps. Ids are table rows and -1 means none; levels and stages
// count from 0; times are seconds since 1970.
namespace game {

using HeroSlots = std::array<int, PartySize>;
inline constexpr HeroSlots EmptySlots{-1, -1, -1, -1};

inline constexpr std::array AchievementCategories{AchievementCategory::Daily, AchievementCategory::Weekly,
                                                  AchievementCategory::Permanent};

struct Party {
    HeroSlots slots = EmptySlots;
    std::vector<int> teamColors;
    // One entry for each team colour in force.
    std::vector<AbilityValues> buffs;
};

struct OwnedHero {
    int lv = -1;  // below 0 while the hero is not owned
    int grade = -1;
    int awaken = -1;
};

struct OwnedArtifact {
    int id = 0;
    int type = 0;
    int enchant = 0;
    int awaken = 0;
    int equip = 0;  // above 0 while worn
    bool isNew = false;
};

// How a finished season ended for the player.
struct SeasonResult {
    int rank = -1;  // 0 once the reward is taken
    int score = 0;
    int last = -1;  // the number of ranked players
};

struct SecretStoreSlot {
    int num = 0;  // position in its list
    int limit = SecretStoreList::Fixed;
    int count = 0;  // purchases left, -1 for no limit
};

struct DailyPackage {
    int package = 0;
    int count = 0;
};

// The extras that the player chose for one rebirth.
struct RebirthBonus {
    bool video = false;
    bool diamonds = false;
};

struct RebirthStones {
    double base = 0;
    double bonus = 0;
};

// Raised by the rules when something arrives; lowered by the screen that shows it.
struct NewBadges {
    bool inventory = false;
    bool mail = false;
    bool attendance = false;
};

struct AccountState {
    int idx = -1;
    int channel = 0;
    std::string name;
    int lv = -1;
    int exp = 0;
    int firstAccess = 0;
    int attendance = 0;
};

struct ProgressState {
    int stage = 0;
    int floor = 0;
    int resurrection = 0;
    int quest = 0;
    int temple = -1;
    std::map<std::string, int, std::less<>> tutorials;
};

struct BoostState {
    int playSpeed = 0;
    double playSpeedEnd = 0;
    double autoSkillEnd = 0;
};

struct ItemStock {
    double amount = 0;
    bool isNew = false;
};

struct RosterState {
    std::vector<OwnedHero> heroes;
    std::vector<bool> canAwaken;
    std::vector<int> fresh;
    std::vector<int> connections;
    bool connectionReady = false;
};

struct FairyState {
    int selected = 0;
    int lv = 0;
    double workTime = 0;
    std::vector<int> album;
    AbilityValues buffs;
};

struct PlayerSkillState {
    std::vector<int> levels;  // -1 until learned
    AbilityValues buffs;
};

// One category of achievements: progress by AchievementType, claims by row or chain.
struct AchievementState {
    std::vector<double> values;
    std::vector<int> claims;
    bool claimable = false;
};

struct EventState {
    int days = 0;
    std::chrono::sys_seconds endDate{};
    std::vector<double> values;
    std::vector<bool> claimed;
    std::vector<bool> claimableDays;
};

struct ChargedStock {
    int count = 0;
    double since = 0;
};

struct DungeonE {
    int entranceCount = 0;
    int buyCount = 0;
};

struct LimitState {
    std::vector<ChargedStock> charged;
    std::vector<int> resetItems;
    int dungeon = 0;
    std::vector<DungeonE> dungeonE;
    int tower = 0;
    std::vector<DailyPackage> dailyPackages;
    std::array<std::array<SecretStoreSlot, SecretStoreSlots>, SecretStoreTabCount> secretStore{};
};

struct ColosseumState {
    int season = 0;
    int rank = 0;
    int wins = 0;
    int battles = 0;
    int score = 0;
    SeasonResult lastSeason;
    SeasonResult lastBattleSeason;
};

struct Expedition {
    double endTime = -1;
    std::vector<int> heroes;
};

}  // namespace game
