#pragma once

#include "engine/base/ContentError.h"
#include "engine/runtime/Node.h"

namespace game {

// The widget that one of the kit's templates has under this name.
template <class T>
T& PartOf(const engine::Node& whole, const std::string& name)
{
    const engine::Node* node = whole.Search(name);
    T* part = node ? node->Get<T>() : nullptr;
    if (!part)
        throw engine::ContentError({whole.Name()}, "this widget has no " + name);
    return *part;
}

}  // namespace game
