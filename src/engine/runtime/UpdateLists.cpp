/*
 * Keeps the components for each hook in the order in which they were added. The component's hook
 * flags choose its lists, for adding and removing alike. Run calls the outstanding starts before
 * it walks a list, so a component starts before its first update.
 */
#include "engine/runtime/UpdateLists.h"

#include <algorithm>

namespace engine {

template <class Action>
void UpdateLists::ForListsOf(Component& component, Action action)
{
    if (component.m_Hooks.start)
        action(m_Starts);
    if (component.m_Hooks.fixedUpdate)
        action(m_FixedUpdates);
    if (component.m_Hooks.update)
        action(m_Updates);
    if (component.m_Hooks.lateUpdate)
        action(m_LateUpdates);
}

void UpdateLists::Add(Component& component)
{
    ForListsOf(component, [&](List& list) { list.push_back(&component); });
}

void UpdateLists::Remove(Component& component)
{
    ForListsOf(component, [&](List& list) { std::ranges::replace(list, &component, nullptr); });
}

void UpdateLists::RunStarts()
{
    // By index, since a start may add more.
    for (size_t index = 0; index < m_Starts.size(); ++index) {
        if (Component* component = m_Starts[index]) {
            // Cleared before the call, so that a component added again later is not started twice.
            component->m_Hooks.start = false;
            component->Start();
        }
    }
    m_Starts.clear();
}

void UpdateLists::Run(List& list, void (Component::*hook)())
{
    RunStarts();
    std::erase(list, nullptr);
    // The count is taken once: components added by a hook wait for the next run, and those removed
    // leave a null that is skipped.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index])
            (component->*hook)();
    }
}

}  // namespace engine
