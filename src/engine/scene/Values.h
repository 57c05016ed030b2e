#pragma once

#include "engine/runtime/Component.h"

#include <map>

namespace engine {

// Numbers that come with a prefab, for game code to read: the speed of a projectile, say.
class Values : public Component {
public:
    using Numbers = std::map<std::string, float>;

    explicit Values(Numbers numbers) : m_Numbers(std::move(numbers)) {}

    // Throws ContentError if the prefab does not give it.
    float Get(const std::string& name) const;

private:
    Numbers m_Numbers;
};

}  // namespace engine
