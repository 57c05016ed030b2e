#include "game/battle/effects/EffectMgr.h"

#include "engine/device/Random.h"
#include "engine/ui/Tween.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Layers.h"
#include "game/core/ResourceMgr.h"

#include <array>

namespace game {

namespace {

constexpr float SparkScatter = 0.15f;
constexpr float NumberHeight = 0.35f;
// Numbers take turns, so that those of one moment do not cover each other.
const auto NumberLanes = std::to_array<Vec2>({{0, 14}, {-38, -16}, {40, -12}, {-20, 42}, {34, 36}});
constexpr float VanishSeconds = 0.15f;

}  // namespace

PooledEffect* EffectMgr::Play(Pool<PooledEffect>& pool, std::string_view kind, int number, Vec3 position)
{
    if (number < 0)
        return nullptr;
    PooledEffect* effect = pool.Take(number, [&] {
        Node* copy = ResourceMgr::GetPrefab("effect", kind, number, GetNode());
        return copy ? &copy->Add<PooledEffect>() : nullptr;
    });
    if (effect)
        effect->Set(position);
    return effect;
}

void EffectMgr::CreateSkillEffect(const Node& target, int number)
{
    if (const PooledEffect* effect = Play(m_SkillEffects, "skill", number, target.Position()))
        effect->GetNode().SetLayerRecursively(Layer::Caster);
}

void EffectMgr::CreateUserSkillEffect(int number)
{
    Play(m_UserSkillEffects, "UserSkill", number, BattleCamera().GetMainRig().Position());
}

void EffectMgr::CreateHitEffect(const Node& target, int number)
{
    const auto scatter = [] { return Dice().Range(-SparkScatter, SparkScatter); };
    Play(m_HitEffects, "hit", number, target.Position() + Vec3{scatter(), scatter(), scatter()});
}

void EffectMgr::CreateDieEffect(const Node& target)
{
    Play(m_DieEffects, "die", 0, target.Position());
}

void EffectMgr::CreateDamageEffect(const Node& target, NumberKind kind, const std::string& text)
{
    DamageEffect* number = m_DamageEffects.Take(static_cast<int>(kind),
                                                [&] { return &GetNode().AddChild("Number").Add<DamageEffect>(kind); });
    number->Set(target.Position() + AxisY * NumberHeight, NumberLanes[m_NumbersShown++ % NumberLanes.size()], text);
}

void EffectMgr::LayToRest(Node& model, float seconds)
{
    const Vec3 position = model.Position();
    const Quat rotation = model.Rotation();
    model.SetParent(GetNode());
    model.SetPosition(position);
    model.SetRotation(rotation);

    auto& vanish = model.Add<ui::Tween>(ui::Tween::Settings{.property = ui::Tween::Property::Scale,
                                                            .from = Vec3(1),
                                                            .to = Vec3(0),
                                                            .duration = VanishSeconds,
                                                            .delay = seconds - VanishSeconds,
                                                            .realTime = false});
    vanish.OnFinished([&model] { model.Destroy(); });
    vanish.Restart();
}

}  // namespace game
