#pragma once

#include "engine/scene/Drawable.h"

namespace engine {

// A soft round shadow on the level ground at its node's feet.
class BlobShadow : public Drawable {
public:
    BlobShadow(float radius, float opacity) : m_Radius(radius), m_Opacity(opacity) {}

    void Draw(const Mat4& transform, DrawList& list) const override;

private:
    float m_Radius;
    float m_Opacity;
};

}  // namespace engine
