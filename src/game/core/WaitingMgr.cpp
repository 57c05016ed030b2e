/*
 * Shows a waiting popup whose figure and trailing dots are moved on by a routine that loops until
 * Close stops it. The step count is kept between showings, so the animation goes on from where it
 * was.
 */
#include "game/core/WaitingMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"
#include "text/system/messages.h"

namespace game {

namespace {

constexpr double StepSeconds = 0.2;
constexpr int RunFrames = 3;
constexpr int DotCycle = 4;

}  // namespace

void WaitingMgr::Bind(ui::Layout& layout)
{
    m_Dance = layout.Get<ui::Sprite>("Dance");
    m_Loading = layout.Get<ui::Label>("Message");
}

void WaitingMgr::Show()
{
    Show(SystemText::PleaseWait);
}

void WaitingMgr::Show(SystemTextId message)
{
    Open();
    StartRoutine("WaitingStart", WaitingStart(message));
}

void WaitingMgr::Close()
{
    Popup::Close();
    StopRoutine("WaitingStart");
}

Routine WaitingMgr::WaitingStart(SystemTextId message)
{
    for (;; ++m_WaitingState) {
        co_await Seconds(StepSeconds);
        m_Dance->SetSprite(Format("Run_animation{0}", m_WaitingState % RunFrames));
        // The two cycles run apart: step 6 shows frame 0 with two dots.
        m_Loading->SetText(GetText(message) + std::string(m_WaitingState % DotCycle, '.'));
    }
}

}  // namespace game
