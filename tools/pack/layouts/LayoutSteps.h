#pragma once

#include "pack/Step.h"

namespace pack {

// Copies the two typefaces from their Debian packages.
Step FontStep();

// Copies the layouts, after working each through as the game will, against the packed sprites and the texts.
Step LayoutStep();

}  // namespace pack
