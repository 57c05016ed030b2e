#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/Node.h"

namespace engine {

// The base of a kind of component that is looked for by kind: it keeps the list of those that are
// running, in the order in which they were switched on.
template <class Kind>
class Listed : public Component {
public:
    static const std::vector<Kind*>& All() { return List(); }

    void OnEnable() override { List().push_back(static_cast<Kind*>(this)); }
    void OnDisable() override { std::erase(List(), static_cast<Kind*>(this)); }

private:
    static std::vector<Kind*>& List() { return Engine::Current().Shared<std::vector<Kind*>>(); }
};

}  // namespace engine
