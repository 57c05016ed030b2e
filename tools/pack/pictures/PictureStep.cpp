/*
 * Renders pictures of packed prefabs and writes them as PNG textures. Each recipe statement
 * becomes a shot with its subjects, the studio photographs it, and drawings may then be laid under
 * and over the result. The photographs are taken one after another, and encoding and writing run
 * in parallel afterwards. As the studio works on the package folder, the prefabs must have been
 * packed before this step.
 */
#include "pack/pictures/PictureStep.h"

#include "pack/Context.h"
#include "pack/Svg.h"
#include "pack/mesh/Recipe.h"
#include "view/Studio.h"

#include <fmt/core.h>

namespace pack {
namespace {

constexpr const char* Folder = "content/art/pictures";

view::Subject ReadSubject(const Statement& show, const Context& context)
{
    if (show.kind != "show")
        show.Fail("a picture holds only 'show' lines");
    const std::string path = "Prefab/" + show.Name();
    // Checked here so that a misspelt name is reported with the line of the recipe.
    if (!context.IsPacked(path + ".xml"))
        show.Fail(fmt::format("there is no prefab '{}'", show.Name()));
    return {.path = path,
            .clip = show.Text("clip", ""),
            .time = show.Number("time", 0),
            .position = show.Vector("at"),
            .yaw = show.Number("yaw", 0),
            .scale = show.Number("scale", 1)};
}

view::Shot ReadShot(const Statement& picture, const Context& context)
{
    // A single number gives a square picture, and fractions are cut off. Yaw, pitch, distance and
    // fov have no fallback below, so a picture without one of them fails.
    const glm::ivec2 size(picture.Pair("size", {1280, 720}));
    view::Shot shot{.size = {size.x, size.y},
                    .target = picture.Vector("target"),
                    .yaw = picture.Number("yaw"),
                    .pitch = picture.Number("pitch"),
                    .distance = picture.Number("distance"),
                    .fov = picture.Number("fov"),
                    .transparent = picture.Has("under")};
    for (const Statement& show : picture.children)
        shot.subjects.push_back(ReadSubject(show, context));
    return shot;
}

// Paints a picture over another of its size, which keeps its outline.
void Overlay(engine::Image& under, const engine::Image& over)
{
    // The alpha follows the three colours. An alpha of 51 is an opacity of 0.2 and turns 100 under
    // 200 into 120. Both images are read at the same offsets, which is why their sizes must match.
    constexpr size_t Colors = 3;
    for (size_t i = 0; i < under.pixels.size(); i += engine::Image::Channels) {
        const double opacity = over.pixels[i + Colors] / double{UINT8_MAX};
        for (size_t channel = i; channel < i + Colors; ++channel)
            under.pixels[channel] = std::lround(std::lerp(under.pixels[channel], over.pixels[channel], opacity));
    }
}

// Puts a photograph between the drawings that go under and over it.
engine::Image Mount(engine::Image photograph, const Statement& picture, const Context& context)
{
    // Drawings are rendered at the size of the photograph, as Overlay requires.
    const auto drawing = [&](std::string_view attribute) {
        const std::string path = fmt::format("{}/{}", Folder, picture.Text(attribute));
        return RenderSvg(context.Read(path), {photograph.width, photograph.height}, {path});
    };
    if (picture.Has("under")) {
        // The backing is the lower layer, so the photograph is painted onto it and the result
        // takes the photograph's place. That must happen before the upper drawing is added.
        engine::Image backing = drawing("under");
        Overlay(backing, photograph);
        photograph = std::move(backing);
    }
    if (picture.Has("over"))
        Overlay(photograph, drawing("over"));
    return photograph;
}

void PackPictures(Context& context)
{
    const std::vector<Statement> pictures = ReadRecipes(context, Folder);
    view::Studio studio(context.PackageFolder());
    std::vector<engine::Image> photographs;
    for (const Statement& picture : pictures) {
        if (picture.kind != "picture")
            picture.Fail("expected a picture");
        photographs.push_back(Mount(studio.Shoot(ReadShot(picture, context)), picture, context));
    }
    // Photographs lie in the order of the pictures, so one index finds both the name and the
    // image.
    ParallelFor(pictures.size(), [&](size_t index) {
        context.Write(fmt::format("Textures/{}.png", pictures[index].Name()), engine::EncodePng(photographs[index]));
    });
}

}  // namespace

Step PictureStep()
{
    // The step runs after those that it names, which lets ReadSubject find their prefabs in the
    // package.
    return {.name = "pictures",
            .inputs = {Folder, "tools/pack/pictures", "tools/view", "src/engine/render"},
            .after = {"figures", "scenery", "prefabs"},
            .run = PackPictures};
}

}  // namespace pack
