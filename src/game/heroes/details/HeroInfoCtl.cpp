/*
 * Loads a hero's model onto a stand and animates it through a clip player. Update falls back to
 * the idle clip when nothing else plays, so Attack only has to start its own clip. Drags add up in
 * a yaw that is applied to the stand, not to the model.
 */
#include "game/heroes/details/HeroInfoCtl.h"

#include "engine/scene/ParticleSystem.h"
#include "game/battle/units/Aura.h"
#include "game/core/ResourceMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/Rates.h"

namespace game {

namespace {

constexpr std::string_view IdleClip = "Idle";
constexpr std::string_view AttackClip = "Attack";
constexpr float FadeSeconds = 0.15f;
// Over the sparkles of the stand.
constexpr int AuraDrawOrder = 5;
constexpr double MillisecondsASecond = 1000;

}  // namespace

void HeroInfoCtl::Bind(ui::Layout& part)
{
    m_Part = part;
    m_Stand = part.Get<Node>("Stand");
    AddHandler("Click_Hero", &HeroInfoCtl::Attack);
    AddHandler("Drag_Hero", &HeroInfoCtl::Turn);
}

void HeroInfoCtl::Update()
{
    // Waiting for the attack to end keeps the idle clip from cutting it short.
    if (m_Animation && !m_Animation->IsPlaying(AttackClip) && !m_Animation->IsPlaying(IdleClip))
        m_Animation->CrossFade(IdleClip, FadeSeconds);
}

void HeroInfoCtl::SetHero(int hero)
{
    Clear();
    Node* model = ResourceMgr::GetPrefab("hero", hero, *m_Stand);
    // Without a prefab the stand stays empty.
    if (!model)
        return;
    model->SetLayerRecursively(m_Stand->Layer());
    m_Animation = model->Get<ClipPlayer>();
    for (ParticleSystem* particles : model->GetAllInChildren<ParticleSystem>())
        particles->SetDrawOrder(AuraDrawOrder);
    ShowAwakening(*model, Player().GetHeroAwaken(hero));
}

void HeroInfoCtl::Clear()
{
    m_Stand->DestroyChildren();
    // The next hero starts facing front, however far the last one was turned.
    m_Yaw = 0;
    m_Stand->SetLocalRotation(NoRotation);
}

void HeroInfoCtl::Attack()
{
    if (m_Animation)
        m_Animation->CrossFade(AttackClip, FadeSeconds);
}

double HeroInfoCtl::GetAttackSeconds() const
{
    const double seconds = m_Animation ? m_Animation->Length(AttackClip) : 0;
    // A clip of 1.2337 seconds gives 1.234; without a clip player the result is 0.
    return RoundEven(seconds * MillisecondsASecond) / MillisecondsASecond;
}

void HeroInfoCtl::Turn()
{
    m_Yaw -= m_Part->GetDragDelta().x;
    m_Stand->SetLocalRotation(FromEuler({0, m_Yaw, 0}));
}

}  // namespace game
