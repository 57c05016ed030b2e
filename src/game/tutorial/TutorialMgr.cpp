#include "game/tutorial/TutorialMgr.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/QuitMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"
#include "game/meta/gacha/GachaEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tutorial/InfoMgr.h"
#include "game/tutorial/Scripts.h"
#include "game/tutorial/prologue/Story.h"
#include "text/common.h"
#include "text/tutorial.h"

#include <algorithm>

namespace game {

namespace {

using Await = Step::Await;

// Longer than any screen takes to slide in, or to call by itself.
constexpr float SettleSeconds = 2.5f;
constexpr double DelaySeconds = 1;

bool IsRecorded(Script script)
{
    return Player().CheckTuto(KeyOf(script));
}

// These lie in front of the overlay.
bool IsMessageUp()
{
    return OneButtonMgr::Instance()->IsOpen() || TwoButtonMgr::Instance()->IsOpen() || QuitMgr::Instance()->IsOpen();
}

std::string GiftMessage(const Reward& reward)
{
    constexpr int DurationUnits = 2;
    if (reward.type == RewardType::BattleSpeed)
        return Format(Text::GuideGiftSpeed, GetDateTime(reward.count, DurationUnits));
    return Format(reward.id == ItemId::Gold ? Text::GuideGiftGold : Text::GuideGiftOfferings,
                  GetDoubleString(reward.count));
}

void Grant(const Reward& reward)
{
    if (reward.type == RewardType::Item)
        Player().AddResource(reward.id, reward.count);
    else if (reward.type == RewardType::BattleSpeed)
        Player().ChangeSpeed(reward.id, reward.count, SpeedPeriod::Extend);
}

// The guide is the prologue's storyteller. A line always has the same tune.
void Chirp(TextId line)
{
    constexpr std::array Tunes{Murmur::Bright, Murmur::Wondering, Murmur::Eager, Murmur::Calm};
    if (line != TextId::None)
        PlayVoice(static_cast<int>(Tunes[static_cast<size_t>(line) % Tunes.size()]));
}

}  // namespace

void TutorialMgr::Bind(ui::Layout& layout)
{
    m_Overlay.Bind(layout);
    AddHandler("Click_Next", [this](int) { Answer(Await::Tap); });
    Guide::Serve(*this, *this);
}

void TutorialMgr::LateUpdate()
{
    if (!m_PlayingTuto)
        return;
    m_Overlay.Follow();
    // Another message may have taken the gift's place, and its callback with it.
    if (!OneButtonMgr::Instance()->IsOpen())
        Answer(Await::Gift);

    m_StuckSeconds = IsStuck() ? m_StuckSeconds + Time().RealDelta() : 0;
    if (m_StuckSeconds > SettleSeconds)
        CutShort();
}

void TutorialMgr::Check(Script script)
{
    const ScriptPlan& plan = PlanOf(script);
    // A stage that is fought again after a wipe cues the script that follows the reveal while the reveal still
    // plays; the reveal's own button starts it once the player has seen every result.
    const bool waitsForReveal =
        plan.opening == ScriptPlan::Opening::ClosesReveal && GachaEffectMgr::Instance()->IsOpen();
    if (m_PlayingTuto || waitsForReveal || IsRecorded(script) || !std::ranges::all_of(plan.prerequisites, IsRecorded))
        return;

    m_PlayingTuto = script;
    m_Reported = false;
    Player().AddTuto(KeyOf(script), 0);
    Begin();
    Perform();
}

// Whoever calls, the running script shows its next step: a screen, the delay or the gift's closing. Only a tap
// on the overlay is taken by a step that asks for one alone.
void TutorialMgr::Advance(Script script)
{
    if (IsPlaying(script))
        Perform();
}

void TutorialMgr::Skip(Script script)
{
    if (IsRecorded(script))
        return;
    Player().AddTuto(KeyOf(script), 0);
    Network().UpdateTuto(KeyOf(script));
    if (const auto next = PlanOf(script).next)
        Check(*next);
}

void TutorialMgr::ShowInfo(const Callback& onClosed)
{
    InfoMgr::Instance()->Show(onClosed);
}

void TutorialMgr::Answer(Await answer)
{
    if (m_Awaited == answer)
        Perform();
}

void TutorialMgr::Begin()
{
    const ScriptPlan::Opening opening = PlanOf(*m_PlayingTuto).opening;
    if (opening != ScriptPlan::Opening::NoOverlay)
        Open();
    if (opening == ScriptPlan::Opening::ClearsPopups)
        PopupMgr::Instance()->ClearPopup();
    if (opening == ScriptPlan::Opening::ClosesReveal)
        GachaEffectMgr::Instance()->Close();
    // Last, since some popups set the game going again when they close.
    Time().SetScale(0);
}

void TutorialMgr::Perform()
{
    const std::string_view key = KeyOf(*m_PlayingTuto);
    const ScriptPlan& plan = PlanOf(*m_PlayingTuto);
    const int count = Player().GetTuto(key);
    Player().SetTuto(key);
    if (count >= plan.Length()) {
        End();
        return;
    }
    Show(plan.StepAt(count).first);
}

void TutorialMgr::Show(const Step& step)
{
    m_Awaited = step.await;
    m_StuckSeconds = 0;
    m_Overlay.Show(step);
    Chirp(step.dialogue == TextId::None ? step.bubble : step.dialogue);
    if (step.unpauses)
        Time().SetScale(1);
    if (step.reports)
        Report();

    const Script script = *m_PlayingTuto;
    if (step.await == Await::Delay) {
        CancelInvoke("Delay");
        Invoke("Delay", DelaySeconds, [this, script] { Advance(script); });
    } else if (step.await == Await::Gift) {
        const Reward& reward = PlanOf(script).reward;
        OneButtonMgr::Instance()->Show([this, script] { Advance(script); }, Text::Ok, Text::GuideGiftTitle,
                                       GiftMessage(reward), reward);
    }
}

void TutorialMgr::Report()
{
    if (!std::exchange(m_Reported, true))
        Network().UpdateTuto(KeyOf(*m_PlayingTuto));
}

void TutorialMgr::End()
{
    const ScriptPlan& plan = PlanOf(*m_PlayingTuto);
    Report();
    Stop();
    if (plan.ending == ScriptPlan::Ending::ClearsPopups)
        PopupMgr::Instance()->ClearPopup();
    if (plan.next)
        Check(*plan.next);
    Grant(plan.reward);
}

void TutorialMgr::Stop()
{
    if (!std::exchange(m_PlayingTuto, std::nullopt))
        return;
    m_Awaited.reset();
    CancelInvoke("Delay");
    m_Overlay.Clear();
    Close();
    Time().SetScale(Player().GetPlaySpeed());
}

// A script that starts over after a new login may ask for what the account can no longer do, such as the
// fairy's level-ups once the gold is gone; the overlay would then hold the player for ever. Whether the lit
// control can be pressed is read off its look, so a control looks spent only when its press would be refused.
bool TutorialMgr::IsStuck() const
{
    const bool waitsForGame = m_Awaited == Await::Screen || m_Awaited == Await::Delay;
    return waitsForGame && !m_Overlay.OffersControl() && !IsMessageUp() && !WaitingMgr::Instance()->IsOpen();
}

// The reward is still given, because the next script may need it.
void TutorialMgr::CutShort()
{
    const ScriptPlan& plan = PlanOf(*m_PlayingTuto);
    if (plan.reward.type == RewardType::None) {
        End();
        return;
    }
    const std::string_view key = KeyOf(*m_PlayingTuto);
    while (Player().GetTuto(key) < plan.Length() - 1)
        Player().SetTuto(key);
    Perform();
}

}  // namespace game
