#pragma once

#include "engine/device/Speaker.h"

#include <memory>

namespace engine {

// The computer's sound device, or silence if it has none.
std::unique_ptr<Speaker> MakeDesktopSpeaker();

}  // namespace engine
