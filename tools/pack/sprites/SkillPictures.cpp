/*
 * Builds an SVG sheet with one symbol per skill that has an icon, each stacking references to an
 * icon, an element or a kind already drawn in the parts, and lets ReadDrawings read it like any
 * other sheet.
 */
#include "pack/sprites/SkillPictures.h"

#include <fmt/core.h>

namespace pack {

std::vector<Drawing> ComposeSkillPictures(const Sheet& skills, std::string_view parts, const std::string& path,
                                          std::string_view common)
{
    std::string symbols;
    for (const Record& skill : skills) {
        if (!skill.Has("icon"))
            continue;
        const auto part = [&](std::string_view column) {
            std::string id = fmt::format("{}-{}", column, skill.Text(column));
            skill.Require(parts.find(fmt::format(R"(id="{}")", id)) != std::string_view::npos,
                          fmt::format("{} does not draw '{}'", path, id));
            return id;
        };
        symbols += fmt::format(R"(<symbol id="skill{}" class="{}"><use href="#{}"/><use href="#{}"/></symbol>)",
                               skill.Position(), part("element"), part("kind"), part("icon"));
    }

    std::string sheet(parts);
    // The symbols must stand inside the same document for their references to resolve. Without a
    // closing tag, rfind gives the largest position and the minimum turns that into appending.
    sheet.insert(std::min(sheet.rfind("</svg>"), sheet.size()), symbols);
    return ReadDrawings(sheet, path, common);
}

}  // namespace pack
