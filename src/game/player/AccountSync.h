#pragma once

#include "game/core/Reward.h"
#include "game/core/text/TextId.h"
#include "game/player/PlayerTypes.h"
#include "game/tables/AchievementType.h"

namespace game {

// Where the player state reports its changes. Each operation reads what it sends from the player
// state at the moment of the call, and nobody waits for an answer. NetworkMgr serves it.
class AccountSync {
public:
    virtual ~AccountSync() = default;

    virtual void UpdatePlayerQuest() = 0;
    virtual void UpdatePlayerTemple() = 0;
    virtual void UpdatePlayerAutoSkill() = 0;
    virtual void UpdatePlayerCRank() = 0;
    virtual void UpdatePlayerBRank() = 0;
    virtual void UpdatePlayerDungeon() = 0;
    virtual void UpdatePlayerTower() = 0;
    virtual void UpdatePlayerResurrection() = 0;
    virtual void UpdatePlayerStage() = 0;
    virtual void UpdatePlayerFloor() = 0;
    virtual void UpdatePlayerExp() = 0;
    virtual void UpdatePlayerBattlePoint(int gain) = 0;
    virtual void UpdatePlayerFairy() = 0;
    virtual void UpdatePlayerFairyLv() = 0;
    virtual void UpdatePlayerFairyWork() = 0;
    virtual void UpdatePlayerPlaySpeed(int speed) = 0;

    virtual void UpdateConnection(int effect) = 0;
    virtual void UpdateSecret_Store(int tab, int slot) = 0;
    virtual void UpdatePlayerDungeonE(int content) = 0;
    virtual void UpdateResetItem(int row) = 0;
    virtual void UpdateStoreDaily(int package, int count) = 0;
    virtual void UpdateChargedItem(int row) = 0;
    virtual void UpdatePlayerSkill(int skill) = 0;
    virtual void UpdateAchievementChecker(AchievementCategory category, int num) = 0;
    virtual void UpdateAchievementValue(AchievementCategory category, AchievementType type) = 0;
    virtual void UpdateEventValue(AchievementType type) = 0;
    virtual void UpdateEventCheck(int mission) = 0;
    virtual void UpdateExplorationTime(int area, double endTime) = 0;
    virtual void InsertExplorationHero(int area, int hero) = 0;
    virtual void DeleteExplorationHero(int area, int hero) = 0;
    virtual void DeleteArtifact(int id) = 0;

    virtual void UpdateHero(int hero, HeroLog log) = 0;
    virtual void UpdateArtifact(int id, ArtifactLog log) = 0;
    // Sends the amount before the change too, so it must be called before the amount changes.
    virtual void UpdateResource(int item, double change) = 0;
    virtual void ResetResource() = 0;
    virtual void ResetHero() = 0;
    virtual void UpdateFairyAlbum() = 0;
    virtual void UpdateColosseum() = 0;
    virtual void InsertMail(TextId title, TextId body, RewardType type, int id, int amount) = 0;
};

}  // namespace game
