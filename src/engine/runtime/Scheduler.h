#pragma once

#include "engine/runtime/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// A started routine or delayed call, and what it waits for.
struct Task {
    enum class Sort { Routine, DelayedCall };

    const Component* owner;
    Sort sort;
    std::string name;
    Routine routine;
    bool stopped = false;

    std::coroutine_handle<> resumePoint;
    Wait::Kind waitsFor = Wait::Kind::RealTime;
    std::uint64_t waitingSinceFrame = 0;
    double due = 0;
    std::function<bool()> condition;
};

// Resumes the waiting routines of all components, in the order in which they were started. A stopped
// routine is only marked, and freed between frames: it may be the very code that asked for the stop.
class Scheduler {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    void Start(const Component& owner, Task::Sort sort, std::string_view name, Routine routine);
    void Stop(const Component& owner, Task::Sort sort, std::string_view name);
    void StopAll(const Component& owner, Task::Sort sort);
    bool IsRunning(const Component& owner, Task::Sort sort, std::string_view name) const;

    void Resume(Moment moment);
    void FreeStopped();

private:
    Task* Find(const Component& owner, Task::Sort sort, std::string_view name) const;
    static void Run(Task& task);

    std::vector<std::unique_ptr<Task>> m_Tasks;
};

}  // namespace engine
