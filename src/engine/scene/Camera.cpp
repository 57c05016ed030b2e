/*
 * Chooses the cameras for the screen, projects points and gathers what a camera sees. A camera and
 * a drawable belong together when both are in the same enabled SceneView or both in none. Look
 * draws such drawables into a list if they are visible and on one of the camera's layers, placing
 * them and the eye by the same drawn transforms.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Drawable.h"
#include "engine/scene/Motion.h"
#include "engine/scene/SceneView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

namespace {

// The view that a node is in, or null for the scene itself.
const SceneView* ViewOf(const Node& node)
{
    const auto* view = node.GetInParents<SceneView>();
    return view && view->IsEnabled() ? view : nullptr;
}

// The node's place as it is drawn: with the motions above it, and within its view if it is in one.
Mat4 DrawnTransform(const Node* node)
{
    // The climb ends at a node with a SceneView, whose own transform and those above it do not
    // count, so places are relative to the view.
    if (!node || node->Get<SceneView>())
        return Mat4(1);
    const Mat4 transform =
        DrawnTransform(node->Parent()) * Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale());
    const auto* motion = node->Get<Motion>();
    // Multiplied on the right, the offset acts in the node's own space, and the nodes below
    // inherit it through the recursion.
    return motion && motion->IsRunning() ? transform * motion->Offset() : transform;
}

}  // namespace

std::vector<Camera*> Camera::OnScreen()
{
    std::vector<Camera*> cameras = All();
    std::erase_if(cameras, [](const Camera* camera) { return ViewOf(camera->GetNode()); });
    // Stable, so cameras of equal depth keep their order from All.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->m_Settings.depth; });
    return cameras;
}

Camera* Camera::Main()
{
    const std::vector<Camera*> cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.front();
}

Mat4 Camera::Projection(float aspect) const
{
    constexpr float Widest = 170;
    // The projection uses the tangent of half the angle, which grows without bound towards 180
    // degrees, hence the cap.
    return glm::perspectiveLH_NO(glm::radians(std::min(m_Settings.fieldOfView, Widest)), aspect, m_Settings.nearest,
                                 m_Settings.farthest);
}

std::optional<Vec2> Camera::WorldToViewport(Vec3 point, float aspect) const
{
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    if (seen.z <= 0)
        return std::nullopt;
    // Dividing by the depth gives the perspective. With a field of view of 90 and an aspect of 1,
    // a point at (1, 0, 2) as seen from the camera shows at x = 0.5.
    return Vec2(Projection(aspect) * Vec4(seen, 1)) / seen.z;
}

DrawList Camera::Look() const
{
    const auto* view = ViewOf(GetNode());
    DrawList list{.eye = DrawnTransform(&GetNode())};
    for (const Drawable* drawable : Drawable::All()) {
        const Node& node = drawable->GetNode();
        const bool onLayer = std::ranges::find(m_Settings.layers, node.Layer()) != m_Settings.layers.end();
        if (drawable->IsVisible() && onLayer && ViewOf(node) == view)
            drawable->Draw(DrawnTransform(&node), list);
    }
    return list;
}

}  // namespace engine
