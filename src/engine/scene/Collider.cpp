/*
 * Tests volumes against one collider in world space, measuring a moving collider at each test and
 * a static one only at its first test after being enabled.
 */
#include "engine/scene/Collider.h"

namespace engine {

void Collider::OnEnable()
{
    Listed::OnEnable();
    m_Measured = false;
}

bool Collider::Touches(const Volume& volume, float reach)
{
    if (!m_Measured) {
        m_InWorld = m_Volume.Transformed(GetNode().WorldMatrix());
        m_Reach = m_InWorld.Reach();
        m_Measured = m_Static;
    }
    const Vec3 between = volume.centre - m_InWorld.centre;
    // Comparing squared distances first spares far volumes the exact test.
    return glm::dot(between, between) <= (reach + m_Reach) * (reach + m_Reach) && m_InWorld.Touches(volume);
}

}  // namespace engine
