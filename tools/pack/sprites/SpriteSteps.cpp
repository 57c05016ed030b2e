#include "pack/sprites/SpriteSteps.h"

#include "pack/Context.h"
#include "pack/sprites/AtlasBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace pack {

namespace {

const std::string SpriteFolder = "content/art/sprites";
const std::string TextureFolder = "content/art/textures";
const std::string CommonFile = "content/art/common.svg";
const std::string OwnCode = "tools/pack/sprites";

void RefuseTwins(const std::vector<Drawing>& drawings)
{
    std::map<std::string_view, const SourceLine*> seen;
    for (const Drawing& drawing : drawings) {
        for (const std::string& name : drawing.names) {
            const auto [first, isNew] = seen.emplace(name, &drawing.where);
            if (!isNew) {
                throw ContentError(drawing.where, fmt::format("'{}' is already drawn at {}:{}", name,
                                                              first->second->file, first->second->line));
            }
        }
    }
}

std::vector<Drawing> ReadFolder(const Context& context, const std::string& folder)
{
    const std::string common = context.Read(CommonFile);
    std::vector<Drawing> drawings;
    for (const std::string& path : context.List(folder, ".svg"))
        std::ranges::move(ReadDrawings(context.Read(path), path, common), std::back_inserter(drawings));
    RefuseTwins(drawings);
    return drawings;
}

void PackSprites(Context& context)
{
    const auto drawings = ReadFolder(context, SpriteFolder);
    std::vector<engine::Image> images(drawings.size());
    ParallelFor(drawings.size(), [&](size_t index) { images[index] = drawings[index].Render(); });

    const Atlas atlas = BuildAtlas(drawings, images);
    ParallelFor(atlas.pages.size(),
                [&](size_t page) { context.Write(atlas.pages[page].first, EncodePng(atlas.pages[page].second)); });
    context.Write(engine::ui::SpriteAtlas::IndexPath, atlas.index.WriteIndex());
}

void PackTextures(Context& context)
{
    const auto drawings = ReadFolder(context, TextureFolder);
    ParallelFor(drawings.size(), [&](size_t index) {
        const Drawing& drawing = drawings[index];
        const std::string file = drawing.where.file.substr(TextureFolder.size());
        const std::string png = EncodePng(drawing.Render());
        for (const std::string& name : drawing.names)
            context.Write(fmt::format("Textures{}/{}.png", file.substr(0, file.rfind('/')), name), png);
    });
}

}  // namespace

Step SpriteStep()
{
    return {.name = "sprites", .inputs = {SpriteFolder, CommonFile, OwnCode}, .run = PackSprites};
}

Step TextureStep()
{
    return {.name = "textures", .inputs = {TextureFolder, CommonFile, OwnCode}, .run = PackTextures};
}

}  // namespace pack
