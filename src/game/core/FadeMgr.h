#pragma once

#include "game/core/SingleTon.h"

namespace engine::ui {
class Tween;
}

namespace game {

// The curtain that is drawn around scene changes, in game time, so that it stands still while the game is
// paused. It hangs behind the interface, so that a stage's reload never blacks out what the player is reading.
// Give it callbacks made with Guarded.
class FadeMgr final : public SingleTon<FadeMgr> {
public:
    static constexpr float UsualSeconds = 0.3f;

    void Awake() override;

    // Covers the scene, and uncovers it. A new fade replaces the callback of one that is under way.
    void FaceShow(float seconds = UsualSeconds, Callback onFinished = {});
    void FaceHide(float seconds = UsualSeconds, Callback onFinished = {});

private:
    void FadeEnd();

    Handle<ui::Tween> m_Fade;
    Callback m_OnFinished;
};

}  // namespace game
