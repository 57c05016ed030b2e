#pragma once

// The vocabulary of the player state. Enumerators that are given a number travel to the server.
namespace game {

// Whether a change goes to the server. Only what came from the server is stored without posting.
enum class Post { No, Yes };

// Whether a value is added to a progress counter or becomes its new best.
enum class Tally { Add, Replace };

// How a stage was passed. Only a boss win leaves an episode's last stage; stages passed while
// the player was away earn no battle points.
enum class StageWin { Waves, Boss, Away, BossAway };

// Whether a battle speed's period starts now or follows the one that is running.
enum class SpeedPeriod { Restart, Extend };

enum class PartyKind { Normal, Tower, Colosseum };

// How a dungeon run ended. A win with no entry left to spend pays nothing.
enum class DungeonOutcome { Won, WonUnpaid, Lost };

// Why a hero was posted.
enum class HeroLog {
    Changed = -1,
    BossOrExpedition = 0,
    Summoned = 1,
    MailOrTower = 2,
    RewardBox = 3,
    RaidOrEventStage = 4,
    EventMission = 5,
    Gacha = 6,
    Temple = 7,
};

// Why an artifact was posted. Higher equip values count on from Equipped.
enum class ArtifactLog { Created = 0, Enchanted = 1, TakenOff = 2, Equipped = 3 };

inline constexpr int PartySize = 4;
inline constexpr int StagesPerEpisode = 10;
inline constexpr int RebirthMinStage = 50;
inline constexpr int SecretStoreSlots = 20;
// The sum of the party's levels at which it passes one stage a minute while the player is away.
inline constexpr float LevelsForAStageAMinute = 2400;

}  // namespace game
