/*
 * Holds two steps for the interface. One copies installed typefaces into the package. The other
 * builds the layouts against the packed sprites and the texts, and copies their files unchanged.
 */
#include "pack/layouts/LayoutSteps.h"

#include "engine/base/Files.h"
#include "engine/ui/layout/LayoutLibrary.h"
#include "engine/ui/text/Font.h"
#include "pack/Context.h"
#include "pack/sprites/SpriteSteps.h"
#include "pack/text/TextCatalog.h"

namespace pack {

namespace {

namespace ui = engine::ui;

const std::string LayoutFolder = "content/layouts";
const std::string OwnCode = "tools/pack/layouts";
// The order must match ui::Font::Paths, since the index of a face picks both its source and its
// target.
constexpr std::array InstalledFonts{"/usr/share/fonts/truetype/lato/Lato-Black.ttf",
                                    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

void PackFonts(Context& context)
{
    for (size_t face = 0; face < InstalledFonts.size(); ++face) {
        const auto bytes = engine::ReadFile(InstalledFonts[face]);
        if (!bytes)
            throw ContentError({InstalledFonts[face]}, "is not installed; see scripts/packages.sh");
        context.Write(ui::Font::Paths[face], *bytes);
    }
}

void PackLayouts(Context& context)
{
    const ui::SpriteAtlas atlas = ReadPackedAtlas(context);
    const TextCatalog texts = ReadTexts(context.SourceFolder());
    ui::LayoutLibrary library(
        {.folder = LayoutFolder,
         .read = [&](const std::string& path) { return engine::ReadFile(context.SourceFolder() + '/' + path); },
         .isSprite = [&](std::string_view name) { return atlas.Knows(name); },
         .isTextKey = [&](std::string_view key) { return texts.Find(key) != nullptr; }});

    for (const std::string& path : context.List(LayoutFolder, ".xml")) {
        // "content/layouts/shop/Bag.xml" gives the file "shop/Bag.xml" and the name "shop/Bag".
        const std::string file = path.substr(LayoutFolder.size() + 1);
        const std::string name = file.substr(0, file.rfind('.'));
        // The layout is fetched for the work of building it, and the result is dropped. It comes
        // before the copy, so a layout that throws isn't written. A file that the library doesn't
        // count as a layout is copied without this.
        if (library.IsLayout(name))
            library.GetLayout(name);
        context.Write("Layouts/" + file, context.Read(path));
    }
}

}  // namespace

Step FontStep()
{
    return {.name = "fonts", .inputs = {OwnCode}, .run = PackFonts};
}

Step LayoutStep()
{
    return {.name = "layouts",
            .inputs = {LayoutFolder, OwnCode, "src/engine/ui/layout"},
            .after = {"text", "sprites"},
            .run = PackLayouts};
}

}  // namespace pack
