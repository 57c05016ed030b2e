#include "pack/sprites/AtlasBuilder.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

constexpr std::string_view Common = "<svg><style>.red { fill: #f00 }</style></svg>";

TEST(Sprites, EachSymbolOfASheetIsFoundAgainInTheAtlas)
{
    const auto drawings = ReadDrawings(R"(<svg viewBox="0 0 700 700" data-border="4">
        <symbol id="Red" data-alias="Ruby"><rect class="red" width="700" height="700"/></symbol>
        <symbol id="Blue" fill="#00f"><rect width="700" height="700"/></symbol>
        <symbol id="Small" viewBox="0 0 20 10" data-border="1 2 3 4"><use href="#Blue" width="20" height="10"/></symbol>
    </svg>)",
                                       "sheet.svg", Common);
    std::vector<engine::Image> images;
    for (const Drawing& drawing : drawings)
        images.push_back(drawing.Render());
    const Atlas atlas = BuildAtlas(drawings, images);
    const engine::ui::SpriteAtlas index(atlas.index.WriteIndex());
    EXPECT_EQ(atlas.pages.size(), 2U);

    const auto colourOf = [&](const char* name) {
        const engine::ui::SpriteFrame& frame = *index.Find(name);
        const auto& page =
            std::ranges::find(atlas.pages, frame.page, [](const auto& entry) { return entry.first; })->second;
        const engine::Vec2 pixel = frame.uv.Centre() * engine::Vec2(page.width, page.height);
        const std::uint8_t* colour = page.At(pixel.x, pixel.y);
        return colour[0] << 16 | colour[1] << 8 | colour[2];
    };
    EXPECT_EQ(colourOf("Ruby"), 0xFF0000);
    EXPECT_EQ(colourOf("Blue"), 0x0000FF);
    EXPECT_EQ(colourOf("Small"), 0x0000FF);
    EXPECT_EQ(index.Find("Small")->size, engine::Vec2(20, 10));
    EXPECT_EQ(index.Find("Small")->border.right, 3);
    EXPECT_EQ(index.Find("Red")->border.top, 4);
}

TEST(Sprites, AFaultySymbolIsRefusedWithItsLine)
{
    const auto read = [] {
        ReadDrawings("<svg viewBox=\"0 0 8 8\">\n<symbol id=\"A\" data-border=\"4\"/></svg>", "sheet.svg", Common);
    };
    EXPECT_THAT(read, testing::ThrowsMessage<engine::ContentError>(testing::StartsWith("sheet.svg:2:")));
}

}  // namespace
}  // namespace pack
