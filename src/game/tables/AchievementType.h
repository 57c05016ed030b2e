#pragma once

namespace game {

// The progress counters against which achievements, event missions and the guide quest are measured.
// The numbers are stored in the tables and on the server.
enum class AchievementType {
    None = -1,
    HeroLevelUps,
    FairyLevelUps,
    VideosWatched,
    BossWins,
    PlayHours,
    Logins,
    DailyClaims,
    BestStage,
    Rebirths,
    HeroesOwned,
    HeroesAwakened4,
    BestHeroLv,
    StonesSpent,
    DiamondsSpent,
    BestFairyLv,
    AccountLv,
    DungeonClears,
    RaidClears,
    BestColosseumScore,
    HeroGradeUps,
    EventClaims,
    EnemiesKilled,
    TowerRewards,
    TowerEnemiesKilled,
    ColosseumBattles,
    BestFloor,
    DiamondsReceived,
    ExpeditionClaims,
    BattlePoints,
    HeroGradeSum,
    HeroesAwakened5,
};

// These bests are stored as counted from 0; goals show and compare them as counted from 1.
constexpr bool CountsFromZero(AchievementType type)
{
    using enum AchievementType;
    return type == BestStage || type == BestHeroLv || type == BestFairyLv;
}

enum class AchievementCategory { Daily, Weekly, Permanent };

inline constexpr int AchievementCategoryCount = 3;

}  // namespace game
