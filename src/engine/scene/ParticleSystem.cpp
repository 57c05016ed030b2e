/*
 * Plays emitters by the clock: Draw hands each one the elapsed time and a seed, and no particle is
 * stored or stepped here. Playing restarts the clock and sets m_Duration; stopping sets that to 0,
 * which any elapsed time has reached.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

namespace engine {

namespace {

// Makes each playing of an effect differ from the last without taking from the game's own chance.
struct Seeds {
    std::uint32_t next = 0;
};

}  // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<const Settings> settings)
    : m_Settings(std::move(settings)),
      m_StartColor(m_Settings->color),
      m_Order(m_Settings->order),
      m_Clock(m_Settings->realTime)
{}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (m_Settings->autoplay)
        PlayAlone();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    m_Duration = 0;
}

void ParticleSystem::Play()
{
    float longest = 0;
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->PlayAlone();
        longest = std::max(longest, system->m_Duration);
    }
    // Set after the loop, as PlayAlone writes each system's own length. If this one lasts 1 second
    // and one below lasts 3, this one counts as playing for 3.
    m_Duration = longest;
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>())
        system->m_Duration = 0;
}

float ParticleSystem::Duration() const
{
    float longest = 0;
    for (const Emitter& emitter : m_Settings->emitters)
        longest = std::max(longest, emitter.Duration());
    return longest;
}

void ParticleSystem::Draw(const Mat4& transform, DrawList& list) const
{
    if (IsStopped())
        return;
    Emitter::Playing playing{m_Clock.Elapsed(), m_Seed, transform, m_StartColor, m_Order};
    for (const Emitter& emitter : m_Settings->emitters) {
        emitter.Draw(playing, list);
        // Only the copy moves on, so each emitter gets the same seed in every frame of a playing.
        ++playing.seed;
    }
}

void ParticleSystem::PlayAlone()
{
    m_Clock.Restart();
    m_Duration = Duration();
    std::uint32_t& next = Engine::Current().Shared<Seeds>().next;
    // Reserves one seed for each emitter: with `next` at 10 and three emitters, this playing uses
    // 10 to 12 and leaves 13.
    m_Seed = std::exchange(next, next + m_Settings->emitters.size());
}

}  // namespace engine
