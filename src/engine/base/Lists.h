/*
 * Tells by a linear search whether a list holds a value.
 */
#pragma once

#include <algorithm>

namespace engine {

bool Contains(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace engine
