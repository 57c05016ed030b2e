#pragma once

namespace engine::ui {

// Each maps the share of a movement's time, from 0 to 1, to the share of its way.

inline float EaseIn(float time)
{
    return time * time;
}

inline float EaseOut(float time)
{
    return 1 - EaseIn(1 - time);
}

inline float EaseInOut(float time)
{
    return time * time * (3 - 2 * time);
}

// Goes a tenth too far and comes back.
inline float EaseBack(float time)
{
    constexpr float Overshoot = 1.7f;
    const float left = 1 - time;
    return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
}

// The share of a movement that began at a moment of real time. Widgets work their small animations out
// from this when they are drawn, so that one that is not drawn costs nothing.
float ShareSince(double start, double duration);

}  // namespace engine::ui
