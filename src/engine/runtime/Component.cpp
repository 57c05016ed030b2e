/*
 * Decides when a component counts as running, and looks after its routines, delayed calls and
 * named handlers. Enabling and node activity meet in RefreshRunning, which acts only on a change.
 * Routines and delayed calls both become scheduler tasks, kept apart by their sort, so one name
 * can serve both.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UpdateLists.h"

#include <algorithm>

namespace engine {

namespace {

Scheduler& Tasks()
{
    return Engine::Current().GetScheduler();
}

// Takes the callback by value, so it lives in the coroutine's own frame during the wait.
Routine CallAfter(double seconds, Callback call)
{
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::StartRoutine(std::string_view name, Routine routine)
{
    // A refused routine is destroyed here without having run, since routines are created
    // suspended.
    if (!IsAlive() || !m_Node->IsActiveInHierarchy())
        return;
    m_HasHadTasks = true;
    Tasks().Start(*this, Task::Sort::Routine, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name)
{
    Tasks().Stop(*this, Task::Sort::Routine, name);
}

void Component::StopAllRoutines()
{
    // The flag is never reset, so only a component that never started a task skips the scheduler.
    if (m_HasHadTasks)
        Tasks().StopAll(*this, Task::Sort::Routine);
}

bool Component::IsRoutineRunning(std::string_view name) const
{
    return Tasks().IsRunning(*this, Task::Sort::Routine, name);
}

void Component::Invoke(std::string_view name, double seconds, Callback call)
{
    if (!IsAlive())
        return;
    m_HasHadTasks = true;
    Tasks().Start(*this, Task::Sort::DelayedCall, name, CallAfter(seconds, std::move(call)));
}

void Component::CancelInvoke(std::string_view name)
{
    Tasks().Stop(*this, Task::Sort::DelayedCall, name);
}

void Component::AddHandler(std::string name, Handler handler)
{
    // Removing first keeps one handler per name, the latest.
    std::erase_if(m_Handlers, [&](const auto& entry) { return entry.first == name; });
    m_Handlers.emplace_back(std::move(name), std::move(handler));
}

bool Component::HasHandler(std::string_view name) const
{
    return std::ranges::any_of(m_Handlers, [&](const auto& entry) { return entry.first == name; });
}

void Component::RunHandler(std::string_view name, int argument)
{
    const auto found = std::ranges::find_if(m_Handlers, [&](const auto& entry) { return entry.first == name; });
    if (found == m_Handlers.end() || !IsAlive())
        return;
    const Handler handler = found->second;  // a copy, since it may add handlers
    handler(argument);
}

void Component::RefreshRunning()
{
    const bool running = m_Enabled && IsAlive() && m_Node->IsActiveInHierarchy();
    if (running == m_Running)
        return;

    // Set before the hooks run: an OnEnable that disables its own component re-enters here and
    // must find the new state.
    m_Running = running;
    UpdateLists& lists = Engine::Current().GetUpdateLists();
    if (running) {
        lists.Add(*this);
        OnEnable();
    } else {
        lists.Remove(*this);
        OnDisable();
    }
}

void Component::Retire()
{
    // From here on StartRoutine and Invoke refuse, so nothing the callbacks do can add a task
    // behind the stops below.
    MarkGone();
    notify_callbacks();
    StopAllRoutines();
    if (m_HasHadTasks)
        Tasks().StopAll(*this, Task::Sort::DelayedCall);
}

}  // namespace engine
