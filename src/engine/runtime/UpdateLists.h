#pragma once

#include "engine/runtime/Component.h"

#include <vector>

namespace engine {

// The running components that want each of the frame's calls. A frame costs what these cost, however
// many hidden widgets and idle nodes there are.
class UpdateLists {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunStarts();
    void RunFixedUpdates() { Run(m_FixedUpdates, &Component::FixedUpdate); }
    void RunUpdates() { Run(m_Updates, &Component::Update); }
    void RunLateUpdates() { Run(m_LateUpdates, &Component::LateUpdate); }

private:
    // A component that leaves is replaced by null, because the list may be in the middle of a walk.
    using List = std::vector<Component*>;

    template <class Action>
    void ForListsOf(Component& component, Action action);
    void Run(List& list, void (Component::*hook)());

    List m_Starts;
    List m_FixedUpdates;
    List m_Updates;
    List m_LateUpdates;
};

}  // namespace engine
