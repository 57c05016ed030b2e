#pragma once

#include <cstdint>

namespace engine {

// The two clocks of the frame loop. Game time runs at the time scale, and a scale of 0 pauses the game;
// real time always runs. Both count seconds since the launch.
class GameTime {
public:
    static constexpr float FixedStep = 0.02f;

    // A longer frame moves the game on by only this much, so a stall is not followed by a rush of steps.
    static constexpr double LongestFrame = 0.1;

    double Now() const { return m_Now; }
    float Delta() const { return m_Delta; }
    double RealNow() const { return m_RealNow; }
    float RealDelta() const { return m_RealDelta; }
    std::uint64_t FrameCount() const { return m_FrameCount; }

    float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }

    // Begins a frame and returns the number of fixed steps that fall into it.
    int Advance(double realSeconds);

private:
    double m_Now = 0;
    double m_RealNow = 0;
    double m_UnsteppedTime = 0;
    float m_Delta = 0;
    float m_RealDelta = 0;
    float m_Scale = 1;
    std::uint64_t m_FrameCount = 0;
};

}  // namespace engine
