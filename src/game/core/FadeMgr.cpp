/*
 * Plays one tween backwards to cover the scene and forwards to uncover it, then runs the waiting
 * callback.
 */
#include "game/core/FadeMgr.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"

namespace game {

void FadeMgr::Awake()
{
    auto& layout = ui::Layout::Load("core/Fade", GetNode());
    AddHandler("FadeEnd", &FadeMgr::FadeEnd);
    layout.Connect(*this);
    m_Fade = layout.Get<ui::Tween>("Lift");
    m_Fade->ResetToEnd();
}

void FadeMgr::FaceShow(float seconds, Callback onFinished)
{
    m_OnFinished = std::move(onFinished);
    m_Fade->SetDuration(seconds);
    m_Fade->PlayReverse();
}

void FadeMgr::FaceHide(float seconds, Callback onFinished)
{
    m_OnFinished = std::move(onFinished);
    m_Fade->SetDuration(seconds);
    m_Fade->PlayForward();
}

void FadeMgr::FadeEnd()
{
    // The callback is taken out before it runs, so a new fade started inside it keeps its own.
    if (const Callback onFinished = std::exchange(m_OnFinished, nullptr))
        onFinished();
}

}  // namespace game
