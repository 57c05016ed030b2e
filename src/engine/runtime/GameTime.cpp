/*
 * Advances both clocks by one frame and splits the game time into fixed steps.
 */
#include "engine/runtime/GameTime.h"

#include <algorithm>

namespace engine {

int GameTime::Advance(double realSeconds)
{
    const double frame = std::min(realSeconds, LongestFrame);
    const double scaled = frame * m_Scale;
    ++m_FrameCount;
    m_RealNow += realSeconds;
    m_RealDelta = static_cast<float>(frame);
    m_Now += scaled;
    m_Delta = static_cast<float>(scaled);

    m_UnsteppedTime += scaled;
    // The rest carries over: 0.05 unstepped seconds give 2 steps and leave about 0.01.
    const int steps = static_cast<int>(m_UnsteppedTime / FixedStep);
    m_UnsteppedTime -= steps * double{FixedStep};
    return steps;
}

}  // namespace engine
