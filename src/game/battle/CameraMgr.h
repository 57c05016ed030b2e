#pragma once

#include "game/core/SingleTon.h"

namespace engine {
class Camera;
}

namespace engine::ui {
class Layout;
class Tween;
}  // namespace engine::ui

namespace game {

class Unit;

// The two cameras of a battle. The main rig stands over the party and widens its view as the party spreads;
// the close-up rig takes its place, and swings round the caster, while an active skill is cast.
class CameraMgr final : public SingleTon<CameraMgr> {
public:
    void Awake() override;
    void LateUpdate() override;

    // Turns the main rig to these Euler angles, the shorter way round.
    void SetRotate(Vec3 angles);
    void SetShake(float seconds);

    void SetFocus(const Unit& caster);
    void EndCloseUp();
    bool IsCloseUp() const { return m_IsCloseUp; }

    Node& GetMainRig() const { return *m_MainRig; }
    Camera& GetMainCamera() const { return *m_Cam; }

private:
    void FollowParty();
    void ShowCloseUp(bool shown);
    Routine Shake(float seconds);

    Handle<Node> m_MainRig;
    Handle<Node> m_CloseUpRig;
    Handle<ui::Tween> m_Turn;
    Handle<ui::Tween> m_Swing;
    Handle<Camera> m_Cam;
    Handle<Camera> m_CloseUpCam;
    Handle<ui::Layout> m_Flash;
    Handle<Node> m_Focus;
    Handle<Node> m_ShakeCamera;
    Vec3 m_OriginalPosistion{0};
    bool m_IsCloseUp = false;
};

inline CameraMgr& BattleCamera()
{
    return *CameraMgr::Instance();
}

}  // namespace game
