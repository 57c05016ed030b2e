#pragma once

#include "engine/runtime/Engine.h"

namespace engine {

// Measures the time since something began, in game time or in real time. Whatever only needs to be
// drawn keeps one of these instead of being stepped every frame.
class Stopwatch {
public:
    explicit Stopwatch(bool realTime = false) : m_RealTime(realTime), m_Start(Now()) {}

    void Restart() { m_Start = Now(); }
    float Elapsed() const { return static_cast<float>(Now() - m_Start); }

private:
    double Now() const { return m_RealTime ? Time().RealNow() : Time().Now(); }

    bool m_RealTime;
    double m_Start;
};

}  // namespace engine
