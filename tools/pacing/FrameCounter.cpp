// Counts what the window does in each second, for measure.sh: the frames that it runs, each of which pumps the
// events once, and those that it draws, each of which swaps once. Loaded with LD_PRELOAD, it stands in front of
// SDL and writes one line a second, "TIME RUN DRAWN", to the file that EVERMARCH_FRAME_LOG names.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

using Clock = std::chrono::system_clock;

constexpr auto Interval = std::chrono::seconds(1);

template <class Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Counts the frames of the second under way, and writes the counts when it is over. It goes by the system clock,
// so that the lines can be set beside the times at which the script changed the window.
class Tally {
public:
    void Ran()
    {
        const auto now = Clock::now();
        if (now - m_Since >= Interval) {
            Write(now);
            m_Since = now;
            m_Run = m_Drawn = 0;
        }
        ++m_Run;
    }

    void Drew() { ++m_Drawn; }

private:
    void Write(Clock::time_point now)
    {
        if (!m_Log) {
            const char* path = std::getenv("EVERMARCH_FRAME_LOG");
            m_Log = std::fopen(path ? path : "/dev/stderr", "w");
            if (!m_Log)
                return;
        }
        std::fprintf(m_Log, "%.3f %d %d\n", std::chrono::duration<double>(now.time_since_epoch()).count(), m_Run,
                     m_Drawn);
        std::fflush(m_Log);
    }

    Clock::time_point m_Since = Clock::now();
    int m_Run = 0;
    int m_Drawn = 0;
    std::FILE* m_Log = nullptr;
};

Tally tally;

}  // namespace

extern "C" void SDL_PumpEvents()
{
    static auto* const next = Next<void()>("SDL_PumpEvents");
    tally.Ran();
    next();
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto* const next = Next<void(SDL_Window*)>("SDL_GL_SwapWindow");
    tally.Drew();
    next(window);
}
