#pragma once

#include "game/battle/UnitMgr.h"
#include "game/battle/ZoneMap.h"
#include "game/core/FadeMgr.h"
#include "game/core/SceneController.h"
#include "game/core/SceneName.h"
#include "game/tables/battles/EpZoneTable.h"

#include <optional>

namespace game {

enum class GameState { Idle, Ready, Walk, Battle };
enum class BattleResult { Unknown, Success, Fail };

// What every battle scene's controller shares. A mode lays out its map and party in Start, and then runs
// through numbered phases: each starts a group action, and when the heroes have come to rest from it the
// next phase follows. When no hero is left, or the time is up, the battle is lost.
class BattleController : public SingleTon<BattleController>, public SceneController {
public:
    enum class Earning { Gold, Experience };

    static constexpr double ResultSeconds = 2;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // Counts the phase on and runs it.
    void CheckPhase();
    int GetPhase() const { return m_Phase; }
    GameState GetState() const { return m_GameState; }
    void SetState(GameState state) { m_GameState = state; }
    BattleResult GetResult() const { return m_Result; }
    float GetRemainTime() const { return m_RemainTime.value_or(0); }

    // The stage and its boss: projectiles fly there, and kills earn gold and experience.
    virtual bool IsMainRoad() const { return false; }

    // What kills have earned and the player has not yet been paid.
    double GetData(Earning earning) const { return m_Data[static_cast<size_t>(earning)]; }
    void SetData(Earning earning, double more) { m_Data[static_cast<size_t>(earning)] += more; }
    void ResetData() { m_Data = {}; }
    void ApplyData() override;

    // Each is heard once in a scene: the first from the hero whose turn it is, the second after a hero's fall.
    void CheckFightVoice(const HeroMgr& attacker);
    void CheckCheerupVoice();

protected:
    struct Wave {
        int row = -1;  // of the zone table
        Vec3 centre{0};
        Vec3 facing{0};
        Formation formation = Formation::Wide;
    };

    virtual void RunPhase(int phase) = 0;
    // What follows the result. It is called once.
    virtual void NextStage() = 0;
    virtual void TimeUp() { Finish(BattleResult::Fail); }

    // ---- Beginning and end

    void SetHero(Cell cell);
    // Loads the scenery, such as "episode" and its number.
    void SetStage(std::string_view type, int number);
    // The clock runs from the second phase until there is a result.
    void SetTimeLimit(float seconds) { m_RemainTime = seconds; }
    // Sets the game's speed, shows the bar and lifts the curtain, after which LoadEnd starts the first phase.
    void Begin();
    virtual void LoadEnd() { CheckPhase(); }
    // Sweeps a title across the screen.
    void PlayAnimator(const std::string& title = {}, const std::string& subtitle = {});
    // Stores the result and has NextStage follow, at once without a delay. The first result stands: after it
    // this does nothing and answers false.
    bool Finish(BattleResult result, double delay = ResultSeconds);
    void Leave(float fadeSeconds = FadeMgr::UsualSeconds, std::string_view scene = SceneName::Stage);

    // ---- Group actions

    void ReadyStart();
    // To the next zone.
    void WalkStart();
    void BattleStart();

    // ---- Roaming the grid of the episodes, from the zone that the preferences keep

    void SetUpRoaming();
    void Roam();

    // ---- Enemies

    const ZoneMap::Zone& NextZone() const { return m_Map.At(m_NextPosition); }
    // Spawns the next zone's wave around its centre, from the first enemy slot on, and starts the fight.
    void StartWave(ZoneContent content, int key);
    // Spawns a wave's enemies one by one into the slots from m_NextEnemySlot on, then heals every enemy.
    Routine SpawnWave(Wave wave);
    static EnemyMgr& PlaceEnemy(int slot, int character, Vec3 position, Vec3 facing);

    ZoneMap m_Map;
    Cell m_NextPosition;
    int m_Way = 0;
    int m_Phase = 0;
    int m_NextEnemySlot = 0;
    BattleResult m_Result = BattleResult::Unknown;

private:
    Routine SpawnAndFight(Wave wave);

    GameState m_GameState = GameState::Idle;
    std::optional<float> m_RemainTime;
    std::array<double, 2> m_Data{};
    bool m_FightVoice = false;
    bool m_CheerupVoice = false;
};

// The base of a mode's controller, which is also found through its own class.
template <class T>
using BattleMgr = SingleTon<T, BattleController>;

// In a battle scene. Elsewhere BattleController::Instance() is null.
inline BattleController& Battle()
{
    return *BattleController::Instance();
}

}  // namespace game
