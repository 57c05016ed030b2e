#include "pack/Context.h"
#include "pack/figures/Cast.h"
#include "pack/figures/FigureSteps.h"
#include "pack/mesh/Gltf.h"

#include <fmt/core.h>

namespace pack {
namespace {

constexpr float UsualRadius = 0.2F;
constexpr float UsualHitDelay = 0.45F;

std::string PrefabOf(const Figure& figure)
{
    const float radius = figure.source.Number("radius", UsualRadius) * figure.scale;
    const float height = figure.mesh.Measure().max.y;
    return fmt::format(
        R"(<prefab name="{name}">
  <model file="{model}"/>
  <clips play="Idle"/>
  <shadow radius="{radius:.3f}"/>
  <collider centre="0 {middle:.3f} 0" size="0 {shaft:.3f} 0" radius="{radius:.3f}"/>
  <node name="Top" position="0 {height:.3f} 0"/>{glow}
</prefab>
)",
        fmt::arg("name", figure.name), fmt::arg("model", figure.ModelPath()), fmt::arg("radius", radius),
        fmt::arg("middle", height / 2), fmt::arg("shaft", height), fmt::arg("height", height),
        fmt::arg("glow", figure.role == Role::Hero ? "\n  <include prefab=\"Prefab/effect/awaken\"/>" : ""));
}

void PackFigures(Context& context)
{
    const Cast cast{ReadRecipes(context, FigureRecipes)};
    ParallelFor(cast.Figures().size(), [&](std::size_t index) {
        const Figure& figure = cast.Figures()[index];
        context.Write(figure.ModelPath(), EncodeGlb(figure.mesh, cast.Animate(figure, UsualHitDelay)));
        context.Write(fmt::format("Prefab/{}.xml", figure.Path()), PrefabOf(figure));
    });
}

}  // namespace

Step FigureStep()
{
    return {.name = "figures", .inputs = {FigureRecipes, "tools/pack/figures", "tools/pack/mesh"}, .run = PackFigures};
}

}  // namespace pack
