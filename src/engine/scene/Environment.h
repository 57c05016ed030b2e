#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

// Gives the scene its sky, fog and sun. Of several, the one switched on last holds.
class Environment : public Drawable {
public:
    explicit Environment(const Atmosphere& atmosphere) : m_Atmosphere(atmosphere) {}

    void Draw(const Mat4&, DrawList& list) const override { list.atmosphere = m_Atmosphere; }

private:
    Atmosphere m_Atmosphere;
};

}  // namespace engine
