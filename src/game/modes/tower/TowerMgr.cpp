/*
 * Runs one floor's battle as phases: RunPhase readies the party, walks it to the hall and starts
 * the routine that spawns the waves. Update wins the floor once m_WaveNum shows that all waves
 * have come and no enemy is left, and sends the party on to the stairs. NextStage then raises the
 * stored floor, after a success only.
 */
#include "game/modes/tower/TowerMgr.h"

#include "game/core/OneButtonMgr.h"
#include "game/modes/tower/TowerRules.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/challenges.h"

namespace game {

namespace {

constexpr float TimeLimit = 60;
constexpr double SecondsBetweenWaves = 5;
constexpr double GiveUpSeconds = 0.5;
constexpr float ClimbSeconds = 1;
constexpr Cell Entrance{0, 0}, Hall{0, 1}, Stairs{0, 2};
constexpr std::array WavePositions{Vec3{-1, 0, 2.3f}, Vec3{1, 0, 2.3f}, Vec3{2.3f, 0, 0}, Vec3{1, 0, -2.3f},
                                   Vec3{-1, 0, -2.3f}};
constexpr int WaveCount = WavePositions.size();

ZoneMap FloorPlan()
{
    return ZoneMap::Path({{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}}, {180});
}

}  // namespace

void TowerMgr::Start()
{
    m_Map = FloorPlan();
    m_NextPosition = Hall;
    SetHero(Entrance);
    SetTimeLimit(TimeLimit);
    Begin();
}

void TowerMgr::RunPhase(int phase)
{
    switch (phase) {
    case Ready: ReadyStart(); break;
    case WalkIn: WalkStart(); break;
    case Waves: StartRoutine("SetEnemy", SetEnemy()); break;
    default: break;
    }
}

Routine TowerMgr::SetEnemy()
{
    for (const Vec3 position : WavePositions) {
        // The first wave comes at once and the other four after five seconds each, so the last
        // starts no sooner than 20 seconds in.
        if (m_WaveNum > 0)
            co_await Seconds(SecondsBetweenWaves);
        const Wave wave{.row = Tables().GetEpZoneIDX(ZoneContent::Tower, Player().GetFloor(), m_WaveNum),
                        .centre = position,
                        .facing = m_Map.At(Hall).centre,
                        .formation = Formation::Tight};
        co_await SpawnWave(wave);
        BattleRestart();
        // Raised only after the spawn is done, so Update can't take the moment before the last
        // wave appears for a cleared floor.
        ++m_WaveNum;
    }
}

void TowerMgr::BattleRestart()
{
    SetState(GameState::Battle);
    for (Unit* enemy : Units().GetFighting(Side::Enemy))
        enemy->BattleStart();
    for (Unit* hero : Units().GetFighting(Side::Hero)) {
        // Heroes still busy with an earlier wave are left to it; only idle ones are started.
        if (hero->GetState() == Unit::NPCState::Idle)
            hero->BattleStart();
    }
}

void TowerMgr::Update()
{
    BattleController::Update();
    if (m_WaveNum < WaveCount || Units().GetEnemyListCnt() > 0 || !Finish(BattleResult::Success, 0))
        return;
    m_NextPosition = Stairs;
    WalkStart();
}

void TowerMgr::GiveUp()
{
    Finish(BattleResult::Fail, GiveUpSeconds);
}

void TowerMgr::NextStage()
{
    const bool cleared = m_Result == BattleResult::Success;
    if (cleared)
        Player().AddFloor();
    // The floor is already raised here, so this asks about the next one: with 51 table rows,
    // clearing floor 49 gives 50, the top, which isn't loaded.
    if (cleared && !IsTopFloor(Player().GetFloor())) {
        Leave(ClimbSeconds, SceneName::Tower);
        return;
    }
    ShowMessage(cleared ? Text::TowerTopReached : Text::TowerFailed);
    Leave();
}

}  // namespace game
