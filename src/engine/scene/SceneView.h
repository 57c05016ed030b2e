#pragma once

#include "engine/runtime/Component.h"

namespace engine {

// Makes its node a small world of its own, such as a hero on a stand in a popup. Only the cameras
// below the node see what is below it, and they draw only when a widget asks for their picture.
// Where the node itself stands makes no difference to that picture.
class SceneView : public Component {};

}  // namespace engine
