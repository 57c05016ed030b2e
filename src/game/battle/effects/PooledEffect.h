#pragma once

#include "game/core/SingleTon.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

// A skill's effect, a spark or a burst. It frees itself for its pool when its animation has run or, if it
// has none, when its particles have stopped.
class PooledEffect final : public Component {
public:
    void Awake() override;
    void Update() override;

    void Set(Vec3 position);

private:
    Handle<ParticleSystem> m_ParticleSystem;
    Handle<Animator> m_Animator;
};

}  // namespace game
