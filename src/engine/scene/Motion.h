#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Component.h"
#include "engine/scene/Stopwatch.h"

namespace engine {

// An endless spin, bob and pulse of everything that is drawn at and below its node. It is for the eye
// only: the node's transform stays as it is, and no frame pays for it until it is drawn.
class Motion : public Component {
public:
    struct Settings {
        Vec3 spin{0};  // degrees a second
        float bob = 0;
        float pulse = 0;
        float period = 2;
    };

    explicit Motion(const Settings& settings) : m_Settings(settings) {}

    Mat4 Offset() const;

private:
    Settings m_Settings;
    Stopwatch m_Clock;
};

}  // namespace engine
