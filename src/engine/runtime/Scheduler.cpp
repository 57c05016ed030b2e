/*
 * Runs coroutines as tasks and resumes them once their wait is over. Start runs a routine at once
 * up to its first wait, where await_suspend writes into the task what it waits for. Resume later
 * holds that against the moment and the game time. Stopped tasks are skipped but stay in the list
 * until FreeStopped, which must therefore not be called from inside a routine or during the walk.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/runtime/Engine.h"

#include <algorithm>

namespace engine {

namespace {

// Sixty frames of a sixtieth must count as a second, although their sum falls a hair short.
constexpr double RoundingAllowance = 1e-6;

bool IsDue(const Task& task, Scheduler::Moment moment, const GameTime& time)
{
    if (task.waitsFor == Wait::Kind::FixedStep)
        return moment == Scheduler::Moment::FixedStep;
    if (task.waitsFor == Wait::Kind::EndOfFrame)
        return moment == Scheduler::Moment::EndOfFrame;
    // A timed or conditional wait is never over in the frame in which it began, so even a wait of
    // 0 seconds lasts until a later frame.
    if (moment != Scheduler::Moment::Frame || task.waitingSinceFrame == time.FrameCount())
        return false;
    if (task.waitsFor == Wait::Kind::Condition)
        return task.condition();
    return (task.waitsFor == Wait::Kind::ScaledTime ? time.Now() : time.RealNow()) + RoundingAllowance >= task.due;
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame)
{
    const GameTime& time = Time();
    Task& task = *frame.promise().task;
    task.resumePoint = frame;
    task.waitsFor = m_Kind;
    task.waitingSinceFrame = time.FrameCount();
    // A wait of 0.5 that begins at 2.0 is due at 2.5, on the same clock that IsDue reads for this
    // kind.
    task.due = (m_Kind == Kind::ScaledTime ? time.Now() : time.RealNow()) + m_Seconds;
    task.condition = std::move(m_Condition);
}

void Scheduler::Start(const Component& owner, Task::Sort sort, std::string_view name, Routine routine)
{
    // A named task replaces the running one with the same owner, sort and name; unnamed ones may
    // run side by side.
    if (!name.empty())
        Stop(owner, sort, name);

    Task& task =
        *m_Tasks.emplace_back(std::make_unique<Task>(Task{&owner, sort, std::string(name), std::move(routine)}));
    // Must be set before Run, since the first wait reaches the task through this pointer. The task
    // has its own allocation, so the pointer holds when the vector grows.
    task.routine.m_Frame.promise().task = &task;
    task.resumePoint = task.routine.m_Frame;
    Run(task);
}

void Scheduler::Stop(const Component& owner, Task::Sort sort, std::string_view name)
{
    if (Task* task = Find(owner, sort, name))
        task->stopped = true;
}

void Scheduler::StopAll(const Component& owner, Task::Sort sort)
{
    for (const auto& task : m_Tasks) {
        if (task->owner == &owner && task->sort == sort)
            task->stopped = true;
    }
}

bool Scheduler::IsRunning(const Component& owner, Task::Sort sort, std::string_view name) const
{
    return Find(owner, sort, name) != nullptr;
}

void Scheduler::Resume(Moment moment)
{
    const GameTime& time = Time();
    // Tasks that are started on the way lie beyond `count`, and have had their turn.
    for (size_t index = 0, count = m_Tasks.size(); index < count; ++index) {
        Task& task = *m_Tasks[index];
        if (!task.stopped && IsDue(task, moment, time))
            Run(task);
    }
}

void Scheduler::FreeStopped()
{
    std::erase_if(m_Tasks, [](const auto& task) { return task->stopped; });
}

Task* Scheduler::Find(const Component& owner, Task::Sort sort, std::string_view name) const
{
    const auto found = std::ranges::find_if(m_Tasks, [&](const auto& task) {
        return task->owner == &owner && task->sort == sort && !task->stopped && task->name == name;
    });
    return found == m_Tasks.end() ? nullptr : found->get();
}

void Scheduler::Run(Task& task)
{
    task.resumePoint.resume();
    // The resume point may be another frame than the task's own routine, and only the latter tells
    // whether the whole task is over. The mark is set first, so it stands even if await_resume
    // throws.
    if (task.routine.m_Frame.done()) {
        task.stopped = true;
        task.routine.await_resume();
    }
}

}  // namespace engine
