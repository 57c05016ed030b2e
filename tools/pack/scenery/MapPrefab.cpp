/*
 * Builds the prefab as text from the plan's statements and the extent of the land. The model and
 * navigation paths come from the plan's name through two functions, so that whoever writes those
 * files can use the same paths.
 */
#include "pack/scenery/MapPrefab.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {
namespace {

std::string Environment(const Statement& air)
{
    const glm::vec2 fog = air.Pair("fog", {10, 34});
    return fmt::format(R"(  <environment sky="{}" horizon="{}" fogStart="{}" fogEnd="{}"/>)"
                       "\n",
                       air.Text("sky"), air.Text("horizon"), fog.x, fog.y);
}

std::string Walls(const Area& roads)
{
    constexpr float Margin = 5;     // far enough to be out of the picture
    constexpr float Thickness = 4;  // more than a projectile flies in a step at the highest game speed
    // Half the thickness is added because these are the middle lines of the walls; their inner
    // faces then lie just Margin beyond the roads.
    const Area inner = roads.Grown(Margin + Thickness / 2);
    const glm::vec2 centre = inner.Centre();
    const glm::vec2 length = inner.Size() + Thickness;
    const auto wall = [&](glm::vec2 at, glm::vec2 size) {
        return fmt::format(
            R"(  <node name="Boundary" position="{} 0 {}"><collider size="{} {} {}" static="true"/></node>)"
            "\n",
            at.x, at.y, size.x, Thickness, size.y);
    };
    return wall({inner.min.x, centre.y}, {Thickness, length.y}) + wall({inner.max.x, centre.y}, {Thickness, length.y}) +
           wall({centre.x, inner.min.y}, {length.x, Thickness}) + wall({centre.x, inner.max.y}, {length.x, Thickness});
}

// Leaves, snow or sparks that drift over the whole map. Attributes that an emitter has too are handed on to it.
std::string Weather(const Statement& weather, const Area& roads)
{
    // Half the diagonal reaches the corners of the extent, and 2 more goes a little past them.
    const float radius = glm::length(roads.Size()) / 2 + 2;
    // Density is particles per square unit of the disc: 0.1 at a radius of 10 gives 31.
    std::string emitter = fmt::format(R"(loop="true" from="disc" radius="0 {}" at="{} {} {}" count="{}" over="{}")",
                                      radius, roads.Centre().x, weather.Number("height"), roads.Centre().y,
                                      std::lround(weather.Number("density") * radius * radius * glm::pi<float>()),
                                      weather.Number("life"));
    // Taken by value, since the commas of a plan's "1,2" become the spaces of the prefab's "1 2"
    // without changing the statement. Density and height are already used up above.
    for (auto [name, value] : weather.attributes) {
        std::ranges::replace(value, ',', ' ');
        if (name != "density" && name != "height")
            emitter += fmt::format(R"( {}="{}")", name, value);
    }
    return fmt::format(R"(  <node name="Weather"><particles><emitter {} fade="0 1 1 1 0"/></particles></node>)"
                       "\n",
                       emitter);
}

}  // namespace

std::string ModelPath(const Plan& plan)
{
    return fmt::format("Models/{}.glb", plan.Name());
}

std::string NavigationPath(const Plan& plan)
{
    return fmt::format("Models/{}.nav", plan.Name());
}

std::string WriteMapPrefab(const Plan& plan, const Land& land)
{
    std::string body =
        fmt::format("  <model file=\"{}\"/>\n  <navmesh file=\"{}\"/>\n", ModelPath(plan), NavigationPath(plan));
    body += Environment(plan.Get("air")) + Walls(land.Extent());
    if (const Statement* weather = plan.Find("weather"))
        body += Weather(*weather, land.Extent());
    return fmt::format("<prefab name=\"Scenery\">\n{}</prefab>\n", body);
}

}  // namespace pack
