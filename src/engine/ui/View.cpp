/*
 * Puts the layout's prefab below its node and paints what the first running camera there sees, at
 * the widget's size.
 */
#include "engine/ui/View.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

void View::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    const Attribute* prefab = attributes.Find("prefab");
    if (!prefab)
        return;
    // Checked first, so the error can name the place in the layout.
    if (!PrefabExists(prefab->value))
        throw ContentError(*prefab->where, "no prefab '" + prefab->value + "'");
    Instantiate(prefab->value, GetNode());
}

void View::Paint(Painter& painter)
{
    const auto cameras = GetNode().GetAllInChildren<Camera>();
    const auto camera = std::ranges::find_if(cameras, &Camera::IsRunning);
    // Without a running camera nothing is drawn.
    if (camera == cameras.end())
        return;
    painter.UseView(**camera, GetSize());
    painter.Quad({GetRect(), {{0, 0}, {1, 1}}});
}

}  // namespace engine::ui
