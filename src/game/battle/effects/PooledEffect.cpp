/*
 * Plays an effect once at a point, then switches its node off: after the first clip's length if it
 * has an animator, otherwise once Update finds the particles stopped.
 */
#include "game/battle/effects/PooledEffect.h"

#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"

namespace game {

void PooledEffect::Awake()
{
    m_ParticleSystem = GetNode().GetInChildren<ParticleSystem>();
    m_Animator = GetNode().GetInChildren<Animator>();
}

void PooledEffect::Set(Vec3 position)
{
    GetNode().SetPosition(position);
    GetNode().SetActive(true);
    if (m_ParticleSystem)
        m_ParticleSystem->Play();
    if (m_Animator)
        Invoke("Reset", m_Animator->FirstClipLength(), [this] { GetNode().SetActive(false); });
}

void PooledEffect::Update()
{
    // With neither component the effect ends at its first update, so its copy is not held forever.
    if (!m_Animator && (!m_ParticleSystem || m_ParticleSystem->IsStopped()))
        GetNode().SetActive(false);
}

}  // namespace game
