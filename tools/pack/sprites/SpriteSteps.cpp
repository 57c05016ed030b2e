/*
 * Defines the build steps that render SVG art: sprites go onto shared atlas pages with an index,
 * while textures and skill pictures become separate PNG files. Each step reads its drawings,
 * renders them in parallel and writes the results through the Context. Sprites alone have package
 * images embedded before rendering, and their index can be read back later with ReadPackedAtlas.
 */
#include "pack/sprites/SpriteSteps.h"

#include "engine/base/Files.h"
#include "pack/Context.h"
#include "pack/sprites/AtlasBuilder.h"
#include "pack/sprites/SkillPictures.h"
#include "wire/Encoding.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace pack {

namespace {

const std::string SpriteFolder = "content/art/sprites";
const std::string TextureFolder = "content/art/textures";
const std::string CommonFile = "content/art/common.svg";
const std::string SkillParts = "content/art/skills.svg";
const std::string SkillTable = "content/tables/Skill.csv";
const std::string OwnCode = "tools/pack/sprites";

void RefuseTwins(const std::vector<Drawing>& drawings)
{
    // The keys and the pointers refer into the drawings, which must stay unchanged while the map
    // lives.
    std::map<std::string_view, const SourceLine*> seen;
    for (const Drawing& drawing : drawings) {
        for (const std::string& name : drawing.names) {
            // An existing entry is not replaced, so on a clash it still holds the earlier place
            // for the message.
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
    // Checked over the whole folder, so a name may not recur even in different files or
    // subfolders.
    RefuseTwins(drawings);
    return drawings;
}

// An <image> names a file of the package. The renderer opens no files, so it is given the bytes instead.
void EmbedImages(Drawing& drawing, const Context& context)
{
    constexpr std::string_view Opening = R"(<image href=")";
    std::string& text = drawing.document;
    // Starting at the last closing defs tag leaves images among the definitions alone. The
    // document must have such a tag, for otherwise the search finds nothing.
    for (size_t at = text.find(Opening, text.rfind("</defs>")); at != std::string::npos; at = text.find(Opening, at)) {
        at += Opening.size();
        const std::string path = text.substr(at, text.find('"', at) - at);
        const auto png = engine::ReadFile(context.PackageFolder() + '/' + path);
        if (!png)
            throw ContentError(drawing.where, fmt::format("the package has no '{}'", path));
        // The position stays at the start of the inserted data. Base64 has no quotes or angle
        // brackets, so the next search cannot match inside it.
        text.replace(at, path.size(), "data:image/png;base64," + wire::Base64Encode(*png));
    }
}

void PackSprites(Context& context)
{
    auto drawings = ReadFolder(context, SpriteFolder);
    for (Drawing& drawing : drawings)
        EmbedImages(drawing, context);
    // Sized beforehand so that each parallel call fills its own slot and the images keep the order
    // of the drawings, which BuildAtlas relies on.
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
        // What remains keeps its leading slash: "/unit/knight.svg" is cut to "/unit" below, giving
        // Textures/unit/ and the name. A file directly in the folder leaves nothing, so its
        // pictures go straight into Textures/.
        const std::string file = drawing.where.file.substr(TextureFolder.size());
        // Rendered once, however many names share the picture.
        const std::string png = EncodePng(drawing.Render());
        for (const std::string& name : drawing.names)
            context.Write(fmt::format("Textures{}/{}.png", file.substr(0, file.rfind('/')), name), png);
    });
}

void PackSkillPictures(Context& context)
{
    const auto drawings = ComposeSkillPictures({context.Read(SkillTable), SkillTable}, context.Read(SkillParts),
                                               SkillParts, context.Read(CommonFile));
    ParallelFor(drawings.size(), [&](size_t index) {
        const Drawing& drawing = drawings[index];
        context.Write(fmt::format("Textures/skill/{}.png", drawing.names.front()), EncodePng(drawing.Render()));
    });
}

}  // namespace

Step SpriteStep()
{
    // EmbedImages reads finished files from the package folder, which is not among the inputs, so
    // the order of steps has to be stated.
    return {.name = "sprites",
            .inputs = {SpriteFolder, CommonFile, OwnCode},
            .after = {"portraits", "pictures"},
            .run = PackSprites};
}

engine::ui::SpriteAtlas ReadPackedAtlas(const Context& context)
{
    using engine::ui::SpriteAtlas;
    // A missing index is not reported here; the atlas is given empty text instead.
    return SpriteAtlas(engine::ReadFile(context.PackageFolder() + '/' + SpriteAtlas::IndexPath).value_or(""));
}

Step TextureStep()
{
    return {.name = "textures", .inputs = {TextureFolder, CommonFile, OwnCode}, .run = PackTextures};
}

Step SkillPictureStep()
{
    // The table is an input as well as the art, since its rows decide which parts are combined.
    return {.name = "skills", .inputs = {SkillTable, SkillParts, CommonFile, OwnCode}, .run = PackSkillPictures};
}

}  // namespace pack
