#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Listed.h"

namespace engine {

// A component that cameras can see. Drawing only reads it.
class Drawable : public Listed<Drawable> {
public:
    // A hidden one goes on playing; it is only left out of the picture.
    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }

    virtual void Draw(const Mat4& transform, DrawList& list) const = 0;

private:
    bool m_Visible = true;
};

// Shows or hides everything that is drawn for a node and the nodes below it.
inline void SetVisibleRecursively(const Node& node, bool visible)
{
    for (Drawable* drawable : node.GetAllInChildren<Drawable>())
        drawable->SetVisible(visible);
}

}  // namespace engine
