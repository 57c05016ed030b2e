/*
 * Runs a dungeon as a chain of phases: ready, walk, fight, walk, fight, round over. After the last
 * fight it either wins or starts NextRound, which sets the phase back to Ready and resumes the
 * chain with CheckPhase. The chosen table row, read in Start, decides the map, the enemies and the
 * number of rounds.
 */
#include "game/modes/dungeon/DungeonMgr.h"

#include "game/battle/CameraMgr.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/modes/dungeon/DungeonRules.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr float TimeLimit = 180;
constexpr float ZoneSpacing = 9.2f;
constexpr double GiveUpSeconds = 0.5;
constexpr double RestSeconds = 2;
constexpr double RegroupSeconds = 1;
constexpr Cell Entrance{0, 0};

// Each difficulty has its own row of the episode's grid.
ZoneMap MapOf(int difficulty)
{
    // Difficulty 0 lies at x = -9.2, 1 at 0 and 2 at 9.2. Along z come the entrance and the two
    // fighting zones.
    const float x = static_cast<float>(difficulty - 1) * ZoneSpacing;
    return ZoneMap::Path({{x, 0, -ZoneSpacing}, {x, 0, 0}, {x, 0, ZoneSpacing}}, {0}, difficulty * ZoneMap::GridSize);
}

// Asks for the fighting heroes anew at each call, so no pointers are held across the waits in
// NextRound.
void SetAgents(bool on)
{
    for (Unit* hero : Units().GetFighting(Side::Hero))
        hero->SetAgent(on);
}

}  // namespace

void DungeonMgr::Start()
{
    // Comes first because the steps below, and later the phases, look things up by this row.
    m_Dungeon = Player().GetPlayDungeon();
    m_Map = MapOf(Tables().GetDungeonDifficulty(m_Dungeon));
    SetStage("episode", Tables().GetDungeonEpIDX(m_Dungeon));
    StandAtEntrance();
    SetTimeLimit(TimeLimit);
    Begin();
}

// Leaves the next position at y = 1, the first fight's zone, which is why WalkIn doesn't advance
// it and WalkOn does.
void DungeonMgr::StandAtEntrance()
{
    m_NextPosition = Entrance;
    SetNextPosition();
    SetHero(Entrance);
}

void DungeonMgr::SetNextPosition()
{
    ++m_NextPosition.y;
    BattleCamera().SetRotate(m_Map.Heading(m_Way));
}

void DungeonMgr::RunPhase(int phase)
{
    switch (phase) {
    case Ready: ReadyStart(); break;
    case WalkOn: SetNextPosition(); [[fallthrough]];
    case WalkIn: WalkStart(); break;
    case FirstFight:
    case SecondFight: StartWave(ZoneContent::Dungeon, Tables().GetDungeonContentType(m_Dungeon)); break;
    case RoundOver:
        // Rounds count from 0, so difficulty 0 is won after one round and difficulty 2 after
        // three.
        if (m_Round >= Tables().GetDungeonDifficulty(m_Dungeon))
            Win();
        else
            StartRoutine("NextRound", NextRound());
        break;
    default: break;
    }
}

// Agents stay off while the party is put back at the entrance. CheckPhase comes last, when phase,
// round and positions are all in place.
Routine DungeonMgr::NextRound()
{
    SetAgents(false);
    co_await Seconds(RestSeconds);
    m_Phase = Ready;
    ++m_Round;
    StandAtEntrance();
    co_await Seconds(RegroupSeconds);
    SetAgents(true);
    CheckPhase();
}

void DungeonMgr::Win()
{
    // The fight goes on when the time is up or the player has given up, and a last blow before the curtain counts.
    Finish(BattleResult::Success);
    m_Result = BattleResult::Success;
    // Payment can fail when no entry is left. The win still stands and is counted, and NextStage
    // reports it as unpaid.
    m_Paid = PayDungeonClear(m_Dungeon);
    CountDungeonClear();
}

void DungeonMgr::GiveUp()
{
    Finish(BattleResult::Fail, GiveUpSeconds);
}

void DungeonMgr::NextStage()
{
    Leave();
    // A question or message may still be open when the battle ends, so both kinds are closed
    // before the result is handed on.
    if (OneButtonMgr::Instance()->IsOpen())
        OneButtonMgr::Instance()->Click_Close();
    if (TwoButtonMgr::Instance()->IsOpen())
        TwoButtonMgr::Instance()->Click_Close();

    using enum DungeonOutcome;
    const DungeonOutcome win = m_Paid ? Won : WonUnpaid;
    Player().ShowDungeonResult(m_Result == BattleResult::Success ? win : Lost);
}

}  // namespace game
