#pragma once

#include "engine/base/ContentError.h"
#include "engine/base/Image.h"
#include "engine/base/Math.h"

namespace pack {

// Draws an SVG document so that its view box fills the size. Throws ContentError, blaming `where`.
engine::Image RenderSvg(std::string_view document, engine::PixelSize size, const engine::SourceLine& where);

}  // namespace pack
