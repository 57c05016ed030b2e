/*
 * Drives one stage from scene load to scene exit. Start sets the battle up; LoadEnd shows the
 * notice and, if it hasn't been seen, the first-run popup, and then InfoEnd starts the phases.
 * RunPhase maps phase numbers to the intro, the steps from the stage's table row, and the win.
 * NextStage stores progress only on success and leaves the scene in either case.
 */
#include "game/stage/march/StageMgr.h"

#include "game/battle/BattleScene.h"
#include "game/core/Guide.h"
#include "game/core/text/Texts.h"
#include "game/meta/attendance/AttendanceMgr.h"
#include "game/player/AnalyticsMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/stage/hub/StageUIMgr.h"
#include "game/stage/march/StageUnits.h"
#include "game/stage/march/TutorialCues.h"
#include "game/tables/CSVMgr.h"
#include "text/battle.h"
#include "text/common.h"

#include <algorithm>

namespace game {

namespace {

// Phases between the intro and the first step have nothing to do and pass straight on.
constexpr int IntroPhase = 1;
constexpr int FirstStepPhase = 3;
// The first number past the steps: with four steps, phases 3 to 6 would be steps 0 to 3 and phase
// 7 the win.
constexpr int WonPhase = FirstStepPhase + StageStepCount;

void GreetFirstVisitOfDay()
{
    if (Player().GetFirstAccess() != 1)
        return;
    // Cleared before the gift is mailed, because the scene loads again for each stage and would
    // otherwise greet the player each time.
    Player().SetFirstAccess(0);
    const int day = AttendanceMgr::GetToday();
    Network().InsertMail(Text::DailyGiftTitle, Text::DailyGiftBody, Tables().GetAttendanceRewardType(day),
                         Tables().GetAttendanceRewardIDX(day), Tables().GetAttendanceRewardCount(day));
    AttendanceMgr::Instance()->Show();
}

void BuildStageScene(Node& scene)
{
    BuildBattleScene<StageMgr, StageHeroMgr, StageEnemyMgr>(scene);
    scene.AddChild("StageUI").Add<StageUIMgr>();
}

}  // namespace

void StageMgr::Start()
{
    SetStage("episode", Player().GetEpisodeInTable());
    SetUpRoaming();
    Begin();
}

void StageMgr::LoadEnd()
{
    AnalyticsMgr::Instance()->ShowNotice();
    if (Prefs().GetInfo())
        InfoEnd();
    else
        Guide::Get().ShowInfo(Guarded(&StageMgr::InfoEnd));
}

void StageMgr::InfoEnd()
{
    GreetFirstVisitOfDay();
    CheckPhase();
}

void StageMgr::RunPhase(int phase)
{
    if (phase == IntroPhase) {
        PlayAnimator();
        ReadyStart();
        CueTutorials();
    } else if (phase < FirstStepPhase) {
        CheckPhase();
    } else if (phase < WonPhase) {
        // Steps count from 0 in the table, so phase 3 is step 0 and phase 5 is step 2.
        RunStep(phase - FirstStepPhase);
    } else {
        Finish(BattleResult::Success);
    }
}

void StageMgr::RunStep(int step)
{
    switch (Tables().GetStageStep(Player().GetStageInTable(), step)) {
    // A skipped step starts nothing that could end later, so it has to move the phases on itself.
    case StageStep::Skip: CheckPhase(); break;
    case StageStep::Fight: StartWave(ZoneContent::Stage, Player().GetEpisodeInTable()); break;
    case StageStep::Walk: Roam(); break;
    }
}

void StageMgr::NextStage()
{
    // After a loss neither position nor stage is touched, which is why the reloaded scene plays
    // the same stage.
    if (m_Result == BattleResult::Success) {
        Prefs().SetPosition(m_NextPosition);
        Player().AddStage(StageWin::Waves);
        Player().AutoCollectFairy();
    }
    Leave();
}

void RegisterStageScene()
{
    Scenes().Register(SceneName::Stage, BuildStageScene);
}

}  // namespace game
