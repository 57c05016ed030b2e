#pragma once

#include "engine/scene/Listed.h"
#include "engine/scene/Volume.h"

namespace engine {

// A solid that triggers notice. It stops nothing by itself.
class Collider : public Listed<Collider> {
public:
    // A static one is measured once, when it is first asked after being switched on.
    Collider(const Volume& volume, bool isStatic) : m_Volume(volume), m_Static(isStatic) {}

    void OnEnable() override;

    // `reach` is the volume's own, which the caller works out once for all colliders.
    bool Touches(const Volume& volume, float reach);

private:
    Volume m_Volume;
    bool m_Static;
    bool m_Measured = false;
    Volume m_InWorld;
    float m_Reach = 0;
};

}  // namespace engine
