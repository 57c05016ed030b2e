/*
 * Arranges rendered drawings on atlas pages and records where each name ended up. Sizes are
 * rounded to blocks, FillPage packs one page at a time until nothing is waiting, and BuildAtlas
 * copies the pixels and computes the texture coordinates. The id of a rectangle is the index of
 * its image and of its drawing, so both spans must have the same order and length.
 */
#include "pack/sprites/AtlasBuilder.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>

namespace pack {

namespace {

using engine::Image;
using engine::Vec2;

constexpr int PageSide = 3072;
// Sprites are placed in blocks of one pixel of the coarsest mipmap, with a block around each.
constexpr int Block = 4;
constexpr int BlocksPerSide = PageSide / Block;
// Frames, buttons and icons alternate on every screen. With all of them on one page, a screen is few draw calls.
constexpr int SmallArea = 40 * 1024;

stbrp_rect BlocksFor(const Image& image, int id)
{
    // Rounds up and adds a block on either side: 10 pixels take 3 blocks and become 5. A page has
    // 768 blocks a side, so the longest side that fits is 3064 pixels.
    const auto blocks = [](int pixels) { return (pixels + Block - 1) / Block + 2; };
    return {.id = id, .w = blocks(image.width), .h = blocks(image.height)};
}

// Repeats the edge pixels outwards, so that filtering finds nothing foreign there.
void PasteWithMargin(Image& page, const Image& image, const stbrp_rect& place)
{
    for (int y = 0; y < place.h * Block; ++y) {
        for (int x = 0; x < place.w * Block; ++x) {
            const auto* pixel =
                image.At(std::clamp(x - Block, 0, image.width - 1), std::clamp(y - Block, 0, image.height - 1));
            std::copy_n(pixel, Image::Channels, page.At(place.x * Block + x, place.y * Block + y));
        }
    }
}

// Takes those that fit on one page out of `waiting`.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting)
{
    stbrp_context context;
    // With as many nodes as the page is wide, the packer never runs short of them and need not
    // coarsen widths.
    std::vector<stbrp_node> nodes(BlocksPerSide);
    stbrp_init_target(&context, BlocksPerSide, BlocksPerSide, nodes.data(), BlocksPerSide);

    const auto isSmall = [](const stbrp_rect& rect) { return rect.w * rect.h * Block * Block <= SmallArea; };
    const int smallCount = std::stable_partition(waiting.begin(), waiting.end(), isSmall) - waiting.begin();
    // The small ones go first, while the page is empty; the large ones then fill what is left of
    // the same context.
    stbrp_pack_rects(&context, waiting.data(), smallCount);
    stbrp_pack_rects(&context, waiting.data() + smallCount, std::ssize(waiting) - smallCount);

    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return placed;
}

}  // namespace

Atlas BuildAtlas(std::span<const Drawing> drawings, std::span<const Image> images)
{
    std::vector<stbrp_rect> waiting;
    for (int id = 0; id < std::ssize(images); ++id)
        waiting.push_back(BlocksFor(images[id], id));

    Atlas atlas;
    while (!waiting.empty()) {
        const auto placed = FillPage(waiting);
        // Nothing fitted even on an empty page, so another round would go the same way and the
        // loop would never end.
        if (placed.empty())
            throw engine::ContentError(drawings[waiting.front().id].where, "too large for a sprite; make it a texture");

        int height = 0;
        // Pages keep their full width but are cut off below the lowest sprite.
        for (const stbrp_rect& place : placed)
            height = std::max(height, (place.y + place.h) * Block);
        auto& [path, page] =
            atlas.pages.emplace_back(fmt::format("Atlas/Page{}.png", atlas.pages.size()), Image(PageSide, height));

        const Vec2 pageSize(PageSide, height);
        for (const stbrp_rect& place : placed) {
            const Image& image = images[place.id];
            const Drawing& drawing = drawings[place.id];
            PasteWithMargin(page, image, place);
            // The added 1 steps over the margin block. An image of 10 by 6 placed at block (2, 0)
            // has its corner at (12, 4), and its coordinates run from (12, 10) to (22, 4) before
            // the division: the bottom edge comes first.
            const Vec2 corner = Vec2(place.x + 1, place.y + 1) * float{Block};
            const engine::ui::Rect uv{(corner + Vec2(0, image.height)) / pageSize,
                                      (corner + Vec2(image.width, 0)) / pageSize};
            for (const std::string& name : drawing.names)
                atlas.index.Add(name, {path, uv, drawing.size, drawing.border});
        }
    }
    return atlas;
}

}  // namespace pack
