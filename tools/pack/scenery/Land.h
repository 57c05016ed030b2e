#pragma once

#include "pack/scenery/Plan.h"

namespace pack {

// A rectangle on the ground, in x and z.
struct Area {
    glm::vec2 min{};
    glm::vec2 max{};

    glm::vec2 Centre() const { return (min + max) / 2.0F; }
    glm::vec2 Size() const { return max - min; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
};

inline glm::vec2 Footprint(const glm::vec3& point)
{
    return {point.x, point.z};
}

// The lie of a map: where its roads and clearings run, where its pools sink in, and how high things may stand
// without hiding the fight. Roads and everything near them lie at height 0.
class Land {
public:
    // Units may walk this far beside a road; nothing solid stands there.
    static constexpr float Verge = 0.35F;
    // A pool reaches its full depth this far in from its outline.
    static constexpr float BankWidth = 0.12F;

    explicit Land(const Plan& plan);

    // What holds all roads and clearings.
    const Area& Extent() const { return m_Extent; }

    // How far a point is from the nearest road or clearing; negative on one.
    float Distance(glm::vec2 point) const;

    // These are positive inside what they are named for, and grow by about one a unit.
    float Road(glm::vec2 point) const;
    float Pool(glm::vec2 point) const;

    // From -1 to 1, in blotches about `size` across. Each `pattern` is unlike the others.
    float Noise(glm::vec2 point, float size, int pattern) const;

    // The height of the ground where Pool() has this value.
    float Height(float pool) const;

    // Whether something at this point would stand between the battle camera, turned any way, and the units.
    bool HidesTheFight(const glm::vec3& point) const;

private:
    // A straight stretch of road with round ends. A clearing is one of no length.
    struct Stretch {
        glm::vec2 from;
        glm::vec2 to;
        float radius;
    };

    void AddWay(const Statement& way);

    std::vector<Stretch> m_Stretches;
    Area m_Extent;
    float m_Seed;
    float m_Ragged;
    float m_PoolCover = 0;
    float m_PoolShore = 0;
    float m_PoolDepth = 0;
};

}  // namespace pack
