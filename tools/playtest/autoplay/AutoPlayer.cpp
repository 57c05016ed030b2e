/*
 * Plays the game in short turns: act once on whatever is in front, let the rig run for a glance,
 * then tell the diary how much time went by. What is in front decides the act, and errands get
 * their chance only when the main screen is bare. The same loop relaunches a game that has quit
 * and gives up when nothing has gone well for too long.
 */
#include "playtest/autoplay/AutoPlayer.h"

#include "game/battle/TempleSkill.h"
#include "game/battle/UnitMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/GameState.h"
#include "playtest/TitleWalk.h"
#include "playtest/TutorialWalk.h"
#include "playtest/autoplay/errands/Errands.h"

#include <fmt/core.h>

namespace playtest {

using namespace game;

namespace {

constexpr double GlanceSeconds = 0.5;
constexpr double ReadingSeconds = 2;
constexpr double StuckSeconds = 300;

bool IsMainScreenBare()
{
    return !Finger::Sees("Window") && Finger::CanTap("StageUI/Rebirth");
}

}  // namespace

AutoPlayer::AutoPlayer(Rig& rig, Finger& finger) : m_Rig(rig), m_Hands(rig, finger)
{
    // What makes the party stronger comes before what tries its strength.
    for (const auto make : {ClaimGoals, ClaimMissions, FollowQuest, ReadMail, Shop, BuyPlayerSkills, RaiseHeroes,
                            WearArtifacts, ArrangeParty, LevelUp, VisitTemple, SendExpeditions, EnterDungeon, EnterRaid,
                            ClimbTower, EnterColosseum, SkipToBoss, BeReborn})
        m_Chores.push_back({make(m_Hands, m_Diary)});
    // Last in the list, so a keen player tries the boss only when no other errand is ready. It is
    // also the one chore a lazy player keeps.
    m_Chores.push_back({.errand = ChallengeBoss(m_Hands, m_Diary), .evenIfLazy = true});
}

void AutoPlayer::Play(double seconds, Manner manner)
{
    m_Manner = manner;
    // A reference, so it moves on as the rig runs; the loop and its time sums rely on that.
    const double& now = m_Rig.GetDevice().now;
    const double end = now + seconds;
    for (double lastWell = now; now < end;) {
        const double before = now;
        if (m_Rig.HasQuit())
            m_Rig.Launch();
        if (Act())
            lastWell = now;
        if (!m_Rig.HasQuit())
            m_Rig.Run(GlanceSeconds);
        m_Diary.Watch(now - before);
        // If the last good turn ended at second 100, this throws once the clock is past 400. Title
        // and tutorial turns never count as good, so a long stretch of them also ends here.
        if (now - lastWell > StuckSeconds)
            throw Failure(fmt::format("stuck in the {} scene, tutorial \"{}\", at minute {:.0f}",
                                      SystemMgr::GetActiveScene(), RunningTutorial(), m_Diary.GetSeconds() / 60));
    }
}

// The title is asked about before the tutorial, and the tutorial before the scenes, because each
// of these may lie over what comes after it.
bool AutoPlayer::Act()
{
    const std::string& scene = SystemMgr::GetActiveScene();
    if (scene == SceneName::Title || scene == SceneName::First) {
        AnswerTitle(m_Hands.GetFinger());
        m_Hands.CloseMessage();
    } else if (FollowTutorial(m_Hands.GetFinger())) {
        // A page with a Next button gets time to be read; other steps go on after the usual
        // glance.
        m_Hands.Wait(Finger::Sees("Tutorial/Next") ? ReadingSeconds : 0);
    } else if (scene == SceneName::Stage) {
        return ActOnTheRoad();
    } else if (scene == SceneName::Prologue || scene == SceneName::Temple) {
        // Both ask before they let the player go.
        if (!m_Hands.TapIfThere("Confirm/Popup/Window/Ok"))
            m_Hands.CloseFront();
    } else {
        return ActInBattle();
    }
    return false;
}

bool AutoPlayer::ActOnTheRoad()
{
    if (!IsMainScreenBare()) {
        // Clearing the screen takes the whole turn and does not count as progress, so a popup that
        // will not close ends in the stuck failure.
        m_Hands.CloseFront();
        return false;
    }
    if (!RunErrand())
        CastSkills();
    return true;
}

bool AutoPlayer::ActInBattle()
{
    if (m_Hands.CloseFront() || m_Hands.TapIfThere("Box1"))
        return false;
    CastSkills();
    // A battle whose time stands still is not going well, and so counts towards being stuck.
    return Time().Scale() > 0;
}

bool AutoPlayer::RunErrand()
{
    const double now = m_Diary.GetSeconds();
    for (Chore& chore : m_Chores) {
        if (now < chore.restsUntil || (m_Manner == Manner::Lazy && !chore.evenIfLazy) || !chore.errand->IsDue())
            continue;
        // The rest is set before the run and on the diary's clock, which stands still until the
        // turn ends. An errand begun at second 100 with a rest of 60 is passed over until 160,
        // however long it took.
        chore.restsUntil = now + chore.errand->GetRestSeconds();
        chore.errand->Run();
        return true;
    }
    return false;
}

void AutoPlayer::CastSkills()
{
    // UnitMgr has to be checked first, since scenes without a battle may have no instance for
    // Units to use.
    if (m_Manner == Manner::Lazy || !UnitMgr::Instance() || Units().GetEnemyListCnt() == 0)
        return;
    if (TempleSkill::IsAvailable() && Player().GetTempleCoolPer() <= 0 && m_Hands.TapIfThere("UserSkill"))
        return;
    for (int slot = 0; slot < Units().GetHeroMgrCnt(); ++slot) {
        // One skill a turn at most, and lower slots go first.
        if (Units().GetHeroMgr(slot).ActiveSkillCheck() && m_Hands.TapIfThere(fmt::format("Hero{}/Skill", slot)))
            return;
    }
}

}  // namespace playtest
