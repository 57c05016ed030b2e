#pragma once

#include "engine/render/Shader.h"

namespace engine {

// What is done with a model's triangles: one of the four shadings, or the outline of a toon part.
enum class ModelPaint { Toon, Outline, Flat, Unlit, Glow };

Shader MakeModelShader(ModelPaint paint, bool skinned);

}  // namespace engine
