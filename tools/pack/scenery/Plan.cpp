/*
 * Gathers the statements under a map's layouts and themes into one list and answers look-ups in it
 * by kind. The constructor goes through the named blocks twice: first their attributes go into the
 * variables, then their children are checked, expanded and stored in the order of the names. A
 * variable set by a later block therefore also reaches the statements of an earlier one. The
 * look-ups give pointers and references into the stored list, so they hold only as long as the
 * plan does.
 */
#include "pack/scenery/Plan.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {
namespace {

// The statements of a layout or theme, and the attributes that each takes.
const std::map<std::string_view, std::vector<std::string_view>> Grammar = {
    {"way", {"radius"}},
    {"air", {"sky", "horizon", "fog", "light", "shade", "glow"}},
    {"ground", {"color", "ragged", "patches"}},
    {"coat", {"on", "from", "color"}},
    {"pool", {"cover", "shore", "depth", "bank", "edge", "color", "deep"}},
    {"place", {}},
    {"scatter", {"density", "from", "to", "gap", "scale", "clump"}},
    {"weather", {"shape", "density", "life", "height", "velocity", "speed", "size", "spin", "colour", "glow", "core"}},
};

// Checks the kind and the attribute names only; values, plain words and children pass unseen.
void CheckGrammar(const Statement& statement)
{
    const auto entry = Grammar.find(statement.kind);
    if (entry == Grammar.end())
        statement.Fail(fmt::format("'{}' has no place in a layout or theme", statement.kind));
    for (const auto& [name, value] : statement.attributes)
        if (std::ranges::find(entry->second, name) == entry->second.end())
            statement.Fail(fmt::format("'{}' has no attribute '{}'", statement.kind, name));
}

const Statement& FindBlock(const Statement& map, const std::string& name, std::span<const Statement> blocks)
{
    const auto block = std::ranges::find(blocks, name, &Statement::Name);
    if (block == blocks.end())
        map.Fail(fmt::format("there is no layout or theme '{}'", name));
    return *block;
}

}  // namespace

Plan::Plan(const Statement& map, std::span<const Statement> blocks, Variables globals)
    : m_Map(map), m_Values(std::move(globals))
{
    if (map.words.size() < 2)
        map.Fail("a map needs its name, then its layouts and themes");
    const std::span names = std::span(map.words).subspan(1);
    // An attribute of a block replaces a global of the same name, and the last block to set a name
    // wins.
    for (const std::string& name : names)
        for (const auto& [variable, value] : FindBlock(map, name, blocks).attributes)
            m_Values[variable] = value;

    for (const std::string& name : names) {
        for (const Statement& statement : FindBlock(map, name, blocks).children) {
            CheckGrammar(statement);
            m_Statements.push_back(statement.Expanded(m_Values));
            // The children are kept as written. Planter later hands them to the shape library
            // together with Values().
            m_Statements.back().children = statement.children;
        }
    }
}

std::vector<const Statement*> Plan::All(std::string_view kind) const
{
    std::vector<const Statement*> found;
    for (const Statement& statement : m_Statements)
        if (statement.kind == kind)
            found.push_back(&statement);
    return found;
}

// If two named blocks both hold an `air`, the one from the block named last is returned.
const Statement* Plan::Find(std::string_view kind) const
{
    const std::vector<const Statement*> found = All(kind);
    return found.empty() ? nullptr : found.back();
}

const Statement& Plan::Get(std::string_view kind) const
{
    const Statement* const found = Find(kind);
    if (!found)
        m_Map.Fail(fmt::format("this map has no '{}'", kind));
    return *found;
}

}  // namespace pack
