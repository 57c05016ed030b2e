#pragma once

#include "engine/base/Image.h"
#include "engine/scene/DrawList.h"

namespace engine {

// The sheet of all sprite shapes, row by row in the order of SpriteShape, each with its bottom first.
// Red is how much of a pixel the shape covers; green is its bright heart and blue its dark rim.
constexpr int ShapeSheetColumns = 5;
constexpr int ShapeSheetRows = (static_cast<int>(SpriteShape::Count) + ShapeSheetColumns - 1) / ShapeSheetColumns;

const Image& ShapeSheet();

}  // namespace engine
