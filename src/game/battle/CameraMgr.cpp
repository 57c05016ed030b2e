/*
 * Steers the two camera rigs of a battle. Awake finds them and adds their tweens; LateUpdate then
 * moves the main rig with the party and the close-up rig with the last caster. Following sets the
 * main rig's position, SetRotate its rotation, and the shake moves a child node, so the three can
 * run together without overwriting each other. SetFocus and EndCloseUp switch between the cameras
 * through ShowCloseUp.
 */
#include "game/battle/CameraMgr.h"

#include "engine/device/Random.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/battle/CameraTrigger.h"
#include "game/battle/UnitMgr.h"
#include "game/battle/Yaw.h"

#include <algorithm>

namespace game {

namespace {

constexpr float NarrowestView = 20;
constexpr float ViewPerSpread = 10;
constexpr float ShakeAmount = 0.05f;

// Of the caster's height: where the close-up aims, and how much it shows above and below that.
constexpr float CloseUpAim = 0.42f;
constexpr float CloseUpReach = 1.15f;

// A walk that turns can start with the eye behind the party, so the camera swings round quickly and then settles.
const ui::Tween::Settings Turn{
    .property = ui::Tween::Property::Rotation, .duration = 1, .ease = ui::Tween::Ease::Out, .realTime = false};
const ui::Tween::Settings Swing{.property = ui::Tween::Property::Rotation,
                                .from = {0, 55, 0},
                                .to = {0, -18, 0},
                                .duration = 0.9f,
                                .ease = ui::Tween::Ease::Out,
                                .realTime = false};

}  // namespace

void CameraMgr::Awake()
{
    m_MainRig = GetNode().At("Main");
    m_Turn = m_MainRig->Add<ui::Tween>(Turn);
    m_ShakeCamera = m_MainRig->At("Shake");
    m_ShakeCamera->Add<CameraTrigger>();
    m_OriginalPosistion = m_ShakeCamera->LocalPosition();
    m_Cam = m_ShakeCamera->Get<Camera>();

    m_CloseUpRig = GetNode().At("CloseUp");
    m_Swing = m_CloseUpRig->At("Swing").Add<ui::Tween>(Swing);
    m_CloseUpCam = m_CloseUpRig->GetInChildren<Camera>();
    m_Flash = ui::Layout::Load("battle/CloseUp", GetNode());
}

void CameraMgr::LateUpdate()
{
    FollowParty();
    // There is no focus until the first close-up.
    if (m_Focus)
        m_CloseUpRig->SetLocalPosition(m_Focus->LocalPosition());
}

void CameraMgr::FollowParty()
{
    m_MainRig->SetLocalPosition(Units().GetCameraPosition(m_MainRig->LocalPosition()));
    // A camera distance of 3 gives a view of 3 * 10 + 20 = 50 degrees.
    if (m_Cam)
        m_Cam->SetFieldOfView(Units().GetCameraDistance() * ViewPerSpread + NarrowestView);
}

void CameraMgr::SetRotate(Vec3 angles)
{
    const Vec3 from = ToEuler(m_MainRig->LocalRotation());
    // The end angle may pass a full circle: from 350 to 10 the shorter turn is +20, so the tween
    // runs to 370 and not back through 340 degrees.
    m_Turn->SetRange(from, {angles.x, from.y + ShortestTurn(from.y, angles.y), angles.z});
    m_Turn->Restart();
}

void CameraMgr::SetShake(float seconds)
{
    StartRoutine("Shake", Shake(seconds));
}

Routine CameraMgr::Shake(float seconds)
{
    co_await NextFixedStep();
    while (seconds > 0) {
        seconds -= GameTime::FixedStep;
        // Each offset is taken from the stored rest position, so the random steps do not add up to
        // a drift.
        m_ShakeCamera->SetLocalPosition(m_OriginalPosistion + Dice().InsideUnitSphere() * ShakeAmount);
        co_await NextFixedStep();
    }
    // Without this the camera would keep the last offset.
    m_ShakeCamera->SetLocalPosition(m_OriginalPosistion);
}

void CameraMgr::SetFocus(const Unit& caster)
{
    m_Focus = caster.GetNode();
    // The rotation is copied only here, while LateUpdate goes on updating the position, so a
    // caster that turns later does not turn the rig.
    m_CloseUpRig->SetLocalPosition(m_Focus->LocalPosition());
    m_CloseUpRig->SetLocalRotation(m_Focus->LocalRotation());
    m_Swing->Restart();

    Node& eye = m_CloseUpCam->GetNode();
    // This runs from the eye to the aim point: a caster 2 high is aimed at 0.84 above its base.
    const Vec3 sight = AxisY * (caster.GetHeight() * CloseUpAim) - eye.LocalPosition();
    eye.SetLocalRotation(LookRotation(sight));
    // The arctangent gives half the view, hence the doubling. For a height of 2 and a sight length
    // of 2.3, the half is atan2(2.3, 2.3) = 45 degrees and the view 90.
    m_CloseUpCam->SetFieldOfView(2 * glm::degrees(std::atan2(caster.GetHeight() * CloseUpReach, glm::length(sight))));
    ShowCloseUp(true);
}

// The focus stays: the hidden close-up rig goes on following the last caster.
void CameraMgr::EndCloseUp()
{
    ShowCloseUp(false);
}

void CameraMgr::ShowCloseUp(bool shown)
{
    m_IsCloseUp = shown;
    // Only the camera is disabled, not its rig, which goes on following the party and is in place
    // when the close-up ends.
    m_Cam->SetEnabled(!shown);
    m_CloseUpRig->SetActive(shown);
    m_Flash->SetActive(shown);
}

}  // namespace game
