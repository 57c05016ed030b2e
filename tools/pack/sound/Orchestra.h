#pragma once

#include "pack/sound/Score.h"
#include "pack/sound/Wave.h"

namespace pack {

// Plays a score on sampled instruments, in stereo and with a little hall around it.
Wave Perform(const Score& score);

}  // namespace pack
