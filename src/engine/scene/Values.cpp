/*
 * Looks a number up by its exact name; a failed lookup is reported with the node's name.
 */
#include "engine/scene/Values.h"

#include "engine/base/ContentError.h"
#include "engine/runtime/Node.h"

namespace engine {

float Values::Get(const std::string& name) const
{
    const auto found = m_Numbers.find(name);
    if (found == m_Numbers.end())
        throw ContentError({GetNode().Name()}, "has no value named " + name);
    return found->second;
}

}  // namespace engine
