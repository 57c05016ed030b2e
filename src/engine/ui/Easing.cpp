/*
 * Stays at 0 before the start and at 1 once the duration is over.
 */
#include "engine/ui/Easing.h"

#include "engine/runtime/Engine.h"

#include <algorithm>

namespace engine::ui {

float ShareSince(double start, double duration)
{
    return std::clamp((Time().RealNow() - start) / duration, 0.0, 1.0);
}

}  // namespace engine::ui
