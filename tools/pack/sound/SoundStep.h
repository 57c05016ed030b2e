#pragma once

#include "pack/Step.h"

namespace pack {

// Bakes the tunes, effects and voices of content/sound into Sounds/, and refuses one that clips or clicks.
Step SoundStep();

}  // namespace pack
