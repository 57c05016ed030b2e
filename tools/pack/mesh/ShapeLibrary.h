#pragma once

#include "pack/mesh/Mesh.h"
#include "pack/mesh/Recipe.h"

#include <span>

namespace pack {

// The named parts and variables of a set of recipes, and the builder that turns statements using them into
// meshes. docs/art.md describes the statements.
class ShapeLibrary {
public:
    // `material` is what shapes have unless they say otherwise. Flat scenery is faceted by default, all else smooth.
    explicit ShapeLibrary(Material material) : m_Material(material) {}

    // Takes in every `part` and `let`, and returns the other statements for the caller to make sense of.
    std::vector<Statement> Add(std::vector<Statement> recipe);

    bool HasPart(std::string_view name) const { return m_Parts.contains(name); }
    const Variables& Globals() const { return m_Globals; }

    // The shapes of these statements, together. `variables` are seen beside the global ones.
    Mesh Build(std::span<const Statement> statements, const Variables& variables = {}) const;

private:
    struct Scope;

    Mesh BuildBlock(std::span<const Statement> statements, Scope scope) const;
    Mesh BuildShape(const Statement& shape, std::span<const Statement> children, const Scope& outer) const;
    Mesh BuildPart(const Statement& call, std::span<const Statement> children, const Scope& scope) const;

    Material m_Material;
    Variables m_Globals;
    std::map<std::string, Statement, std::less<>> m_Parts;
};

}  // namespace pack
