#include "pack/Context.h"
#include "pack/figures/Cast.h"
#include "pack/figures/FigureSteps.h"
#include "view/Studio.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr int FacePixels = 192;
constexpr int FairyPixels = 256;

// The square of space that a picture shows.
struct Frame {
    glm::vec3 centre{};
    float span = 1;
};

glm::vec3 EyesOf(const Figure& figure)
{
    const std::optional<int> eyes = figure.mesh.FindJoint("Eyes");
    return eyes ? figure.mesh.joints[*eyes].pivot : figure.mesh.Measure().Centre();
}

// The same for everybody, so that faces side by side are of one size. A tall hat runs out of the top.
Frame HeadAndShoulders(const Figure& figure)
{
    constexpr float Span = 0.52F;
    constexpr float AboveEyes = 0.045F;
    return {{0, EyesOf(figure).y + AboveEyes, 0}, Span};
}

Frame WholeFigure(const Figure& figure)
{
    constexpr float Margin = 1.1F;
    const Bounds bounds = figure.mesh.Measure();
    return {{0, bounds.Centre().y, 0}, std::max(bounds.Size().x, bounds.Size().y) * Margin};
}

// A monster is known by its whole shape, but wide wings may be cropped to keep its face large.
Frame MonsterFrame(const Figure& figure)
{
    constexpr float WidestSpan = 0.62F;
    const Frame whole = WholeFigure(figure);
    return {{0, (whole.centre.y + EyesOf(figure).y) / 2, 0}, std::min(whole.span, WidestSpan * figure.scale)};
}

std::string Photograph(view::Studio& studio, const Figure& figure, const Frame& frame, int pixels)
{
    // A long lens, a little above and on the side that turns the face to the light.
    constexpr float Fov = 16;
    constexpr float Yaw = 171;
    constexpr float Pitch = 13;
    return engine::EncodePng(studio.Shoot({
        .subjects = {{.path = figure.ModelPath(), .clip = "Idle"}},
        .size = {pixels, pixels},
        .target = frame.centre,
        .yaw = Yaw,
        .pitch = Pitch,
        .distance = frame.span / 2 / std::tan(glm::radians(Fov / 2)),
        .fov = Fov,
        .transparent = true,
    }));
}

void PackPortraits(Context& context)
{
    const Cast cast{ReadRecipes(context, FigureRecipes)};
    view::Studio studio{context.PackageFolder()};
    for (const Figure& figure : cast.Figures()) {
        const auto take = [&](std::string_view type, const Frame& frame, int pixels) {
            context.Write(fmt::format("Textures/{0}/{0}{1}.png", type, figure.number),
                          Photograph(studio, figure, frame, pixels));
        };
        if (figure.role == Role::Fairy) {
            take("fairy", WholeFigure(figure), FairyPixels);
            take("fairyS", HeadAndShoulders(figure), FacePixels);
        } else {
            take("face", figure.role == Role::Hero ? HeadAndShoulders(figure) : MonsterFrame(figure), FacePixels);
        }
    }
}

}  // namespace

Step PortraitStep()
{
    return {.name = "portraits", .inputs = {"tools/pack/figures"}, .after = {"figures"}, .run = PackPortraits};
}

}  // namespace pack
