#pragma once

#include "game/battle/effects/DamageEffect.h"
#include "game/battle/effects/Pool.h"
#include "game/battle/effects/PooledEffect.h"

namespace game {

// The short-lived sights of a battle. Each is loaded when no copy of it is free, and kept for the next time.
// An effect number below 0 shows nothing.
class EffectMgr final : public SingleTon<EffectMgr> {
public:
    void CreateSkillEffect(const Node& target, int number);
    // In the middle of the picture.
    void CreateUserSkillEffect(int number);
    void CreateHitEffect(const Node& target, int number);
    void CreateDieEffect(const Node& target);
    void CreateDamageEffect(const Node& target, NumberKind kind, const std::string& text);

    // Takes over the model of a fallen unit, and destroys it after so many seconds.
    void LayToRest(Node& model, float seconds);

private:
    PooledEffect* Play(Pool<PooledEffect>& pool, std::string_view kind, int number, Vec3 position);
    // How far a new number moves aside, so that it does not cover those that are shown.
    Vec2 FindRoom(const DamageEffect& number) const;

    Pool<PooledEffect> m_SkillEffects;
    Pool<PooledEffect> m_UserSkillEffects;
    Pool<PooledEffect> m_HitEffects;
    Pool<PooledEffect> m_DieEffects;
    Pool<DamageEffect> m_DamageEffects;
};

inline EffectMgr& Effects()
{
    return *EffectMgr::Instance();
}

}  // namespace game
