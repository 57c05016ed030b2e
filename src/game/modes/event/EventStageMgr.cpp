#include "game/modes/event/EventStageMgr.h"

#include "game/core/text/Texts.h"
#include "game/modes/event/EventResultMgr.h"
#include "text/challenges.h"
#include "text/common.h"

namespace game {

namespace {

// Between these two, waves and walks take turns.
constexpr int ReadyPhase = 1;
constexpr int WonPhase = 11;
constexpr int Fairground = 0;  // the key of its rows in the zone table

}  // namespace

void EventStageMgr::Start()
{
    SetUpRoaming();
    Begin();
}

void EventStageMgr::RunPhase(int phase)
{
    if (phase == ReadyPhase) {
        PlayAnimator(GetText(Text::EventStageName), GetText(Text::EventStage));
        ReadyStart();
    } else if (phase >= WonPhase) {
        Finish(BattleResult::Success);
    } else if (phase % 2 == 0) {
        StartWave(ZoneContent::EventStage, Fairground);
    } else {
        Roam();
    }
}

void EventStageMgr::NextStage()
{
    // The result's pause would stop a curtain that is already falling.
    if (!m_Leaving)
        EventResultMgr::Instance()->Show();
}

void EventStageMgr::Next()
{
    if (!std::exchange(m_Leaving, true))
        Leave();
}

}  // namespace game
