#pragma once

#include "pack/figures/Motion.h"
#include "pack/mesh/ShapeLibrary.h"

namespace pack {

constexpr const char* FigureRecipes = "content/art/figures";

enum class Role { Hero, Monster, Fairy };

// A hero, monster or fairy, built from its recipe.
struct Figure {
    Role role = Role::Hero;
    int number = 0;  // its row of the Hero table or the FairyAlbum table
    std::string name;
    float scale = 1;
    Mesh mesh;
    Statement source;

    // "hero/hero5" or "fairy/fairy2".
    std::string Path() const;
    std::string ModelPath() const;
};

// All the figures that the recipes describe, with the motions they move by.
class Cast {
public:
    explicit Cast(std::vector<Statement> recipes);

    const std::vector<Figure>& Figures() const { return m_Figures; }

    // The seven clips, with the blow of "Attack" at that share of its length.
    std::vector<Clip> Animate(const Figure& figure, float hitDelay) const;

private:
    void AddFigure(const Statement& source, Role role);
    void Teach(Motion& motion, const Statement& user, const std::string& name) const;

    ShapeLibrary m_Shapes{Material::Toon};
    std::map<std::string, Statement> m_Motions;
    std::vector<Figure> m_Figures;
};

}  // namespace pack
