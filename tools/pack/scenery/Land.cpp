/*
 * Turns the ways of a plan into stretches with a radius, and measures everything else by the
 * distance to them. Roads and pools add noise to that distance to get uneven outlines. The noise
 * depends on the plan's seed, so the same plan gives the same land.
 */
#include "pack/scenery/Land.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <limits>

namespace pack {
namespace {

constexpr float CameraHeight = 4.1F;
constexpr float CameraSetback = 6;

constexpr int RoadPattern = 101;
constexpr int PoolPattern = 102;

}  // namespace

Land::Land(const Plan& plan)
    : m_Seed(static_cast<float>(plan.Seed())), m_Ragged(plan.Get("ground").Number("ragged", 0.2F))
{
    for (const Statement* way : plan.All("way"))
        AddWay(*way);
    if (m_Stretches.empty())
        plan.Map().Fail("this map has no way to walk on");

    // Starts on a real point; starting from zero would stretch the extent to the origin.
    m_Extent = {m_Stretches.front().from, m_Stretches.front().from};
    for (const Stretch& stretch : m_Stretches) {
        m_Extent.min = glm::min(m_Extent.min, glm::min(stretch.from, stretch.to) - stretch.radius);
        m_Extent.max = glm::max(m_Extent.max, glm::max(stretch.from, stretch.to) + stretch.radius);
    }
    if (const Statement* pool = plan.Find("pool")) {
        m_PoolCover = pool->Number("cover");
        // At least the verge, so that no pool reaches ground where units may walk.
        m_PoolShore = std::max(pool->Number("shore", 1), Verge);
        m_PoolDepth = pool->Number("depth", 0.12F);
    }
}

void Land::AddWay(const Statement& way)
{
    std::vector<glm::vec2> points;
    for (const std::string& word : way.words) {
        if (word == "apart")
            continue;
        const std::vector<float> numbers = way.ParseNumbers(word);
        if (numbers.size() != 2)
            way.Fail("a point of a way is x,z");
        const glm::vec2 point{numbers[0], numbers[1]};
        // The first point makes a stretch of no length, so a way of one point is a clearing.
        // "apart" does this for all of its points.
        const bool joined = !points.empty() && !way.HasWord("apart");
        m_Stretches.push_back({joined ? points.back() : point, point, way.Number("radius")});
        points.push_back(point);
    }
}

float Land::Distance(glm::vec2 point) const
{
    float nearest = std::numeric_limits<float>::max();
    for (const Stretch& stretch : m_Stretches) {
        const glm::vec2 along = stretch.to - stretch.from;
        const float lengthSquared = glm::dot(along, along);
        // A stretch of no length would divide by zero. From 0,0 to 4,0 with radius 1, the point
        // 2,3 has share 0.5 and distance 3 - 1 = 2.
        const float share =
            lengthSquared > 0 ? std::clamp(glm::dot(point - stretch.from, along) / lengthSquared, 0.0F, 1.0F) : 0;
        nearest = std::min(nearest, glm::distance(point, stretch.from + share * along) - stretch.radius);
    }
    return nearest;
}

float Land::Road(glm::vec2 point) const
{
    return m_Ragged * (Noise(point, 1.7F, RoadPattern) + 0.4F * Noise(point, 0.6F, RoadPattern)) - Distance(point);
}

float Land::Pool(glm::vec2 point) const
{
    if (m_PoolDepth <= 0)
        return -1;
    // The noise is at least about -1, so this is not negative and can only draw the shore in, away
    // from the roads.
    const float wander = m_Ragged * (1 + Noise(point, 1.3F, PoolPattern));
    // A cover of 0.5 leaves water where the noise is positive, about half of the land; 1 allows it
    // nearly everywhere.
    const float basin = 3.5F * (Noise(point, 5.5F, PoolPattern) + 2 * m_PoolCover - 1);
    return std::min(basin, Distance(point) - m_PoolShore) - wander;
}

float Land::Noise(glm::vec2 point, float size, int pattern) const
{
    const glm::vec2 offset{7.31F * static_cast<float>(pattern), 13.7F * m_Seed};
    return glm::simplex(point / (1.6F * size) + offset);
}

float Land::Height(float pool) const
{
    return -m_PoolDepth * std::clamp(pool / BankWidth, 0.0F, 1.0F);
}

bool Land::HidesTheFight(const glm::vec3& point) const
{
    constexpr float Ankles = 0.2F;  // what is lower hides nothing that matters
    constexpr float Inset = 0.45F;  // units keep about this far inside a road's edge
    constexpr float Sway = 0.7F;    // room around the camera itself
    if (point.y < Ankles)
        return false;
    const float away = Distance(Footprint(point)) + Inset;
    if (away > CameraSetback + Sway)
        return false;
    // The line of sight climbs from the ankles to the camera: 3 units away it is at 0.2 + 3 * 4.1
    // / 6 = 2.25, and whatever is higher hides the units.
    return point.y > std::min(Ankles + away * CameraHeight / CameraSetback, CameraHeight - Sway);
}

}  // namespace pack
