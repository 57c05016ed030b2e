#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct Task;

// A piece of work that runs over several frames: a coroutine that waits with `co_await Seconds(1)` and
// the like, or with `co_await` on another routine. A component owns it; see Component::StartRoutine.
// Take parameters by value: what a reference points at is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine()
    {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const
    {
        m_Frame.promise().task = caller.promise().task;
        m_Frame.promise().caller = caller;
        return m_Frame;
    }
    void await_resume() const
    {
        if (m_Frame.promise().failure)
            std::rethrow_exception(m_Frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// What a routine waits for. The functions below make one.
class Wait {
public:
    enum class Kind { ScaledTime, RealTime, Condition, FixedStep, EndOfFrame };

    explicit Wait(Kind kind, double seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : m_Kind(Kind::Condition), m_Condition(std::move(condition)) {}

    bool await_ready() const { return m_Condition && m_Condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Kind m_Kind;
    double m_Seconds = 0;
    std::function<bool()> m_Condition;
};

// Game time: faster at a raised game speed, and standing still while the game is paused.
inline Wait Seconds(double seconds)
{
    return Wait(Wait::Kind::ScaledTime, seconds);
}

inline Wait RealSeconds(double seconds)
{
    return Wait(Wait::Kind::RealTime, seconds);
}

inline Wait NextFrame()
{
    return RealSeconds(0);
}

inline Wait NextFixedStep()
{
    return Wait(Wait::Kind::FixedStep);
}

inline Wait EndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}

// Goes on at once if the condition holds, and otherwise tests it once a frame.
template <class Condition>
Wait Until(Condition condition)
{
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "capture by reference: GCC 12 destroys a lambda's captures twice inside co_await");
    return Wait(std::function<bool()>(condition));
}

}  // namespace engine
