/*
 * Works the offset out afresh from elapsed time; with a period of 2, the wave peaks after half a
 * second.
 */
#include "engine/scene/Motion.h"

#include <cmath>

namespace engine {

Mat4 Motion::Offset() const
{
    const float time = m_Clock.Elapsed();
    const float wave = std::sin(glm::two_pi<float>() * time / m_Settings.period);
    return Compose(AxisY * (m_Settings.bob * wave), FromEuler(m_Settings.spin * time),
                   Vec3(1 + m_Settings.pulse * wave));
}

}  // namespace engine
