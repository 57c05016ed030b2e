#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A window into a small 3D world, for models and particles in a popup. The world is a child node that
// has a SceneView and a camera: the layout's prefab, or one that the screen puts there.
class View : public Widget {
public:
    // The first component of that kind in the world, such as its ParticleSystem.
    template <class T>
    T* Find() const
    {
        return GetNode().GetInChildren<T>();
    }

    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;
};

}  // namespace engine::ui
