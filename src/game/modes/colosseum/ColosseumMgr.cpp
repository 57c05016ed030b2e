/*
 * Runs the battle through three phases: the salute pays for it, the fight brings in the opponent's
 * party, and the win adds the score. The opponent is the one selected in OpponentMgr, and that
 * selection must last until the win, because its row decides the points. Both the normal end and a
 * battle without an opponent leave through ShowResultEnd, which goes back to the stage.
 */
#include "game/modes/colosseum/ColosseumMgr.h"

#include "game/battle/UnitMgr.h"
#include "game/battle/units/PassiveSkills.h"
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/core/text/Texts.h"
#include "game/modes/colosseum/ColosseumResultMgr.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/TicketId.h"

namespace game {
namespace {

enum Phase { Salute = 1, Fight, Won };
// The numbers appear in the message to the player. With two opponents listed, a selected row of -1
// reports 1 and a selected row of 2 reports 2.
enum MissingOpponent { NoneSelected = 1, NotListed };

constexpr float TimeLimit = 180;
constexpr float ZoneSpacing = 12;
constexpr Cell HeroZone{1, 2};
constexpr Cell MiddleZone{1, 1};
constexpr Cell EnemyZone{1, 0};
constexpr double SpawnSeconds = 0.2;

double SumOver(Side side, double (Unit::*amount)() const)
{
    double sum = 0;
    for (const Unit* unit : Units().GetFighting(side))
        sum += (unit->*amount)();
    return sum;
}

}  // namespace

void ColosseumMgr::Start()
{
    WaitingMgr::Instance()->Close();
    SetTimeLimit(TimeLimit);
    m_Map = ZoneMap::Grid(ZoneSpacing);
    SetHero(HeroZone);
    // Taken after the heroes are placed, and kept as the fixed measure for their health bar.
    m_MaxHerosHp = SumOver(Side::Hero, &Unit::GetMaxHP);
    Begin();
}

bool ColosseumMgr::MayLeaveFor(std::string_view scene) const
{
    // Only the stage is refused, and only before the fight. ReturnStage runs from the fight phase
    // on, so its own move there is let through.
    return scene != SceneName::Stage || m_Phase >= Fight;
}

double ColosseumMgr::GetHPShare(Side side) const
{
    const double maximum = side == Side::Hero ? m_MaxHerosHp : m_MaxEnemiesHp;
    // With 3000 hit points left of 12000 this is 0.25. The enemies' maximum stays 0 until the last
    // of them stands, so their bar reads full while they appear.
    return maximum > 0 ? SumOver(side, &Unit::GetRemainHP) / maximum : 1;
}

void ColosseumMgr::RunPhase(int phase)
{
    switch (phase) {
    case Salute:
        ReadyStart();
        CountBattle();
        break;
    case Fight: StartRoutine("SetEnemy", SetEnemy()); break;
    case Won: Win(); break;
    default: break;
    }
}

void ColosseumMgr::CountBattle()
{
    // The battle is paid for before SetEnemy looks for the opponent, which is why ReturnStage has
    // to cancel it if there is none.
    Player().AddColosseumCnt();
    Player().UseChargedItem(TicketId::Colosseum);
    Player().CountProgress(AchievementType::ColosseumBattles);
}

void ColosseumMgr::Win()
{
    // Nothing is credited unless the battle accepts this result.
    if (!Finish(BattleResult::Success))
        return;
    Player().AddColosseumWin(OpponentMgr::GetWinPoint(Opponents().GetSelected()));
    Player().AutoCollectFairy();
}

Routine ColosseumMgr::SetEnemy()
{
    if (!Opponents().FindSelected()) {
        ReportMissingOpponent(Opponents().GetSelected() < 0 ? NoneSelected : NotListed);
        co_return;
    }

    const auto party = Opponents().FindSelected()->heroes;
    Units().SetEnemyPosition(Formation::Wide);
    for (int slot = 0; slot < PartySize; ++slot) {
        // A negative id marks an empty slot, which costs no waiting time. Four heroes take 0.8
        // seconds to appear, since the wait follows the last one too, and only then does the
        // battle start.
        if (party[slot].id < 0)
            continue;
        PlaceEnemy(slot, party[slot].id, m_Map.At(EnemyZone).centre + Units().GetEnemyPosition(),
                   m_Map.At(MiddleZone).centre);
        co_await Seconds(SpawnSeconds);
    }

    // Their passive skills come after their health is filled, and so raise only its maximum.
    m_MaxEnemiesHp = SumOver(Side::Enemy, &Unit::GetMaxHP);
    for (Unit* foe : Units().GetFighting(Side::Enemy))
        SetPassiveSkill(*foe);
    BattleStart();
}

void ColosseumMgr::ReportMissingOpponent(int error)
{
    ShowMessage(Format("상대정보를 불러오는데 실패하였습니다.(Error:{0})", error), Guarded(&ColosseumMgr::ReturnStage));
}

void ColosseumMgr::ReturnStage()
{
    Player().CancelColosseum();
    ShowResultEnd();
}

void ColosseumMgr::NextStage()
{
    ColosseumResultMgr::Instance()->Show(m_Result == BattleResult::Success);
    // The emblem stays up for ResultSeconds before the scene changes.
    Invoke("ShowResultEnd", ResultSeconds, [this] { ShowResultEnd(); });
}

void ColosseumMgr::ShowResultEnd()
{
    ColosseumResultMgr::Instance()->Close();
    Hub::Get().OpenArenaPanel();
    System().MoveScene(SceneName::Stage);
}

}  // namespace game
