#pragma once

#include "pack/scenery/Land.h"

#include <array>

namespace pack {

// A picture laid over the ground, of shadow, lamplight or the places that are taken. It is black outside its area.
class Raster {
public:
    static constexpr float Cell = 0.125F;

    explicit Raster(const Area& area);

    glm::vec3 Sample(glm::vec2 point) const;

    void Add(glm::vec2 point, const glm::vec3& value);
    // These paint white.
    void FillTriangle(const std::array<glm::vec2, 3>& corners);
    void FillDisc(glm::vec2 centre, float radius);

    bool IsClear(glm::vec2 centre, float radius) const;
    void Blur(float radius);

private:
    // Calls visit(index, centre) for the cells that touch an area.
    template <typename Visit>
    void ForCells(const Area& area, Visit visit) const;
    glm::vec3 At(glm::ivec2 cell) const;
    void BlurAlong(glm::ivec2 direction, int reach);

    glm::vec2 m_Origin;
    glm::ivec2 m_Size;
    std::vector<glm::vec3> m_Cells;
};

}  // namespace pack
