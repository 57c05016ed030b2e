#pragma once

#include "engine/ui/draw/SpriteAtlas.h"
#include "pack/sprites/SvgSheet.h"

#include <span>

namespace pack {

struct Atlas {
    engine::ui::SpriteAtlas index;
    std::vector<std::pair<std::string, engine::Image>> pages;  // by their path in the package
};

// Packs each drawing's image onto as few pages as it can. Throws ContentError for one that fits on none.
Atlas BuildAtlas(std::span<const Drawing> drawings, std::span<const engine::Image> images);

}  // namespace pack
