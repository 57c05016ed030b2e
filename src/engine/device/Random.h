#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>

namespace engine {

// A seeded source of chance. The standard distributions differ between libraries; this gives the same
// sequence everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    // From `min` up to but not including `max`; `min` if that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    Vec3 InsideUnitSphere();

    // One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list)
    {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

}  // namespace engine
