/*
 * Turns SVG sheets held in strings into drawings, renders them, packs the pictures into an atlas
 * and reads the atlas back through the index text, as the engine's own SpriteAtlas parses it.
 * Pixels are then taken from the pages, so a wrong position, page or name shows up as a wrong
 * colour. The skill pictures go the same way up to rendering, but are composed from CSV rows and
 * named SVG parts. Faulty input is expected to throw a ContentError that begins with file and
 * line.
 */
#include "pack/sprites/AtlasBuilder.h"

#include "pack/sprites/SkillPictures.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

// Red has no fill of its own, so it turns out red only if this shared style reaches the sheet.
constexpr std::string_view Common = "<svg><style>.red { fill: #f00 }</style></svg>";

TEST(Sprites, EachSymbolOfASheetIsFoundAgainInTheAtlas)
{
    const auto drawings = ReadDrawings(R"(<svg viewBox="0 0 800 800" data-border="4">
        <symbol id="Red" data-alias="Ruby"><rect class="red" width="800" height="800"/></symbol>
        <symbol id="Blue" fill="#00f"><rect width="800" height="800"/></symbol>
        <symbol id="Small" viewBox="0 0 20 10" data-border="1 2 3 4"><use href="#Blue" width="20" height="10"/></symbol>
    </svg>)",
                                       "sheet.svg", Common);
    std::vector<engine::Image> images;
    // Images run parallel to the drawings: the picture at an index belongs to the drawing at that
    // index.
    for (const Drawing& drawing : drawings)
        images.push_back(drawing.Render());
    const Atlas atlas = BuildAtlas(drawings, images);
    const engine::ui::SpriteAtlas index(atlas.index.WriteIndex());
    EXPECT_EQ(atlas.pages.size(), 2U);

    // The name must be in the index, as neither lookup is checked before it is dereferenced. The
    // centre in uv times the page size gives the pixel.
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
    // Red sets no border and takes the sheet's 4, while Small's own "1 2 3 4" wins, its third
    // number being the right side.
    EXPECT_EQ(index.Find("Red")->border.top, 4);
}

TEST(Sprites, AFaultySymbolIsRefusedWithItsLine)
{
    const auto read = [] {
        ReadDrawings("<svg viewBox=\"0 0 8 8\">\n<symbol id=\"A\" data-border=\"4\"/></svg>", "sheet.svg", Common);
    };
    EXPECT_THAT(read, testing::ThrowsMessage<engine::ContentError>(testing::StartsWith("sheet.svg:2:")));
}

TEST(Sprites, ASkillIsDrawnFromItsPartsUnderItsRowNumber)
{
    const auto compose = [](const std::string& rows) {
        return ComposeSkillPictures({"key,kind,element,icon\n" + rows, "Skill.csv"}, R"(<svg viewBox="0 0 4 4">
            <style>.element-fire { fill: #f00 }</style><g id="element-fire"/>
            <rect id="kind-active" width="4" height="4"/><rect id="icon-bolt" fill="#00f" width="2" height="2"/>
        </svg>)",
                                    "skills.svg", Common);
    };
    const auto drawings = compose("Nip,auto,steel,\nZap,active,fire,bolt\n");
    ASSERT_EQ(drawings.size(), 1U);
    // Nip has no icon and gets no drawing but still counts as row 0, so Zap is skill1.
    EXPECT_EQ(drawings[0].names.front(), "skill1");
    const engine::Image picture = drawings[0].Render();
    EXPECT_EQ(picture.At(1, 1)[2], UINT8_MAX);
    EXPECT_EQ(picture.At(6, 6)[0], UINT8_MAX);

    EXPECT_THAT([&] { compose("Zap,active,fire,blot\n"); },
                testing::ThrowsMessage<engine::ContentError>(testing::StartsWith("Skill.csv:2:")));
}

}  // namespace
}  // namespace pack
