#pragma once

#include "engine/scene/DrawList.h"

#include <cstdint>

namespace engine {

struct Range {
    float low = 0;
    float high = 0;
};

// One kind of particle in an effect; docs/scenes.md explains the fields. A particle's whole flight
// follows from its number and the time, so nothing is stored or stepped between frames.
struct Emitter {
    enum class Facing { Camera, Ground, Upright, Motion };
    enum class Spread { Sphere, Dome, Disc, Ring, Wheel };

    // The copy of the effect that is being drawn.
    struct Playing {
        float time = 0;
        std::uint32_t seed = 0;
        Mat4 transform{1};
        Color tint = White;
        int order = 0;
    };

    SpriteShape shape = SpriteShape::Dot;
    Facing facing = Facing::Camera;
    int count = 1;
    float delay = 0;
    float over = 0;
    Range life{0.5f, 0.5f};
    bool loop = false;

    Vec3 at{0};
    Spread from = Spread::Sphere;
    Range radius;
    Range speed;
    Vec3 velocity{0};
    float drag = 0;
    float gravity = 0;
    float swirl = 0;

    Range size{0.1f, 0.1f};
    float stretch = 1;
    Range angle;
    Range spin;
    float front = 0;
    std::vector<float> grow{1};
    std::vector<float> fade{1, 1, 0};
    Color color = White;
    Color endColor = White;
    float glow = 0.3f;
    float core = 1;

    // Seconds until the last particle is gone; infinite for a loop.
    float Duration() const;

    void Draw(const Playing& playing, DrawList& list) const;
};

}  // namespace engine
