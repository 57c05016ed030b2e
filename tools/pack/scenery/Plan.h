#pragma once

#include "pack/mesh/Recipe.h"

#include <span>

namespace pack {

// Everything that is said about one map: the statements of the layouts and themes that its `map` line names,
// with their variables filled in. docs/scenery.md describes them.
class Plan {
public:
    // `blocks` are the top-level statements among which the layouts and themes are looked for.
    Plan(const Statement& map, std::span<const Statement> blocks, Variables globals);

    // Such as "episode/episode0".
    const std::string& Name() const { return m_Map.Name(); }
    const Statement& Map() const { return m_Map; }
    const Variables& Values() const { return m_Values; }
    unsigned Seed() const { return m_Map.Count("seed", 1); }

    std::vector<const Statement*> All(std::string_view kind) const;
    // The last statement of a kind, so that a later block overrules an earlier; null if there is none.
    const Statement* Find(std::string_view kind) const;
    const Statement& Get(std::string_view kind) const;

private:
    Statement m_Map;
    Variables m_Values;
    std::vector<Statement> m_Statements;
};

}  // namespace pack
