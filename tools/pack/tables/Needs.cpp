/*
 * Collects the names of files and sprites while the tables are packed, and looks them up in one go
 * at the end. Each name is kept with a copy of the row that asked for it, so that a failure can
 * point to that row.
 */
#include "pack/tables/Needs.h"

#include "engine/ui/draw/SpriteAtlas.h"
#include "pack/Context.h"

#include <fmt/core.h>

namespace pack::tables {

void Needs::Sprite(const Record& asker, std::string_view prefix, int number)
{
    if (number >= 0)
        m_Sprites.push_back({asker, fmt::format("{}{}", prefix, number)});
}

// The type names both the folder and the file: "face" and 5 make Textures/face/face5.png.
void Needs::Texture(const Record& asker, std::string_view type, int number)
{
    File(asker, fmt::format("Textures/{0}/{0}", type), number, "png");
}

void Needs::Prefab(const Record& asker, std::string_view type, int number)
{
    File(asker, fmt::format("Prefab/{0}/{0}", type), number, "xml");
}

void Needs::Effect(const Record& asker, std::string_view kind, int number)
{
    File(asker, fmt::format("Prefab/effect/{}effect", kind), number, "xml");
}

void Needs::Sound(const Record& asker, std::string_view group, int number)
{
    File(asker, fmt::format("Sounds/{}", group), number, "wav");
}

// Zero is a real number here; negative ones are dropped, so callers can pass an absent effect or
// sound without a check of their own.
void Needs::File(const Record& asker, std::string_view prefix, int number, std::string_view extension)
{
    if (number >= 0)
        m_Files.push_back({asker, fmt::format("{}{}.{}", prefix, number, extension)});
}

void Needs::RequireAll(const Context& package, const engine::ui::SpriteAtlas& atlas) const
{
    // The files come before the sprites, so a missing file is reported first.
    for (const auto& [asker, path] : m_Files)
        asker.Require(package.IsPacked(path), fmt::format("the package has no '{}'", path));
    for (const auto& [asker, name] : m_Sprites)
        asker.Require(atlas.Knows(name), fmt::format("there is no sprite '{}'", name));
}

}  // namespace pack::tables
