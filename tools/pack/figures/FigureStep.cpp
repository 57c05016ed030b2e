/*
 * Packs a model with its clips and a prefab for each figure of the recipes. The cast is read once
 * and checked against the hero and fairy tables before anything is written, so a mismatch stops
 * the step early. After that the figures are independent of one another and are encoded in
 * parallel.
 */
#include "pack/Context.h"
#include "pack/Csv.h"
#include "pack/figures/Cast.h"
#include "pack/figures/FigureSteps.h"
#include "pack/figures/Timing.h"
#include "pack/mesh/Gltf.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace pack {
namespace {

constexpr float UsualRadius = 0.2F;
constexpr const char* HeroTable = "content/tables/Hero.csv";
constexpr const char* FairyTable = "content/tables/FairyAlbum.csv";

// The game asks for a figure by its row, so a row without one, or with another's, must not get past the packer.
void CheckRoster(const Context& context, const Cast& cast, const std::string& file, bool ofFairies)
{
    const Csv table = ParseCsv(context.Read(file), file);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const std::string& key = table.rows[row].fields[table.Column("key")];
        const auto fits = [&](const Figure& figure) {
            // Rows count from 0, so the first entry of the table needs a figure with number 0 and
            // the name in its key. Heroes and monsters both count as not fairies. The comparison
            // is by value across signed and unsigned, so a negative number matches no row.
            return (figure.role == Role::Fairy) == ofFairies && std::cmp_equal(figure.number, row) &&
                   figure.name == key;
        };
        if (std::ranges::none_of(cast.Figures(), fits))
            throw ContentError(table.rows[row].where, fmt::format("{} has no figure '{} {}'", FigureRecipes, row, key));
    }
}

std::string PrefabOf(const Figure& figure)
{
    // The recipe gives the radius at the usual size, so it is scaled here: 0.2 at size 1.5 becomes
    // 0.3. The height comes from the mesh, which is scaled already, and must not be scaled again.
    const float radius = figure.source.Number("radius", UsualRadius) * figure.scale;
    // The top of the mesh counts as the height, which takes the ground to be at 0. A top at 1.8
    // puts the middle of the collider at 0.9 and the node "Top" at 1.8.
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
    CheckRoster(context, cast, HeroTable, false);
    CheckRoster(context, cast, FairyTable, true);
    // The workers share the cast but only read it, and no two figures have the same path, so their
    // files don't collide.
    ParallelFor(cast.Figures().size(), [&](std::size_t index) {
        const Figure& figure = cast.Figures()[index];
        context.Write(figure.ModelPath(), EncodeGlb(figure.mesh, cast.Animate(figure, AttackHitDelay)));
        context.Write(fmt::format("Prefab/{}.xml", figure.Path()), PrefabOf(figure));
    });
}

}  // namespace

Step FigureStep()
{
    return {.name = "figures",
            .inputs = {FigureRecipes, HeroTable, FairyTable, "tools/pack/figures", "tools/pack/mesh"},
            .run = PackFigures};
}

}  // namespace pack
