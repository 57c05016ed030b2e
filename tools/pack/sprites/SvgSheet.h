#pragma once

#include "engine/base/ContentError.h"
#include "engine/base/Image.h"
#include "engine/ui/Rect.h"

namespace pack {

// One picture of an SVG file, as a document of its own.
struct Drawing {
    std::vector<std::string> names;  // its own and its aliases
    std::string document;
    engine::Vec2 size{0};  // in canvas units
    float scale = 0;       // pixels a unit
    engine::ui::Insets border;
    engine::SourceLine where;

    engine::Image Render() const;
};

// The top-level symbols of an SVG file, or the file itself if it has none. Each may use the file's
// definitions and symbols, and everything in the document `common`. Throws ContentError.
std::vector<Drawing> ReadDrawings(std::string_view svg, const std::string& path, std::string_view common);

}  // namespace pack
