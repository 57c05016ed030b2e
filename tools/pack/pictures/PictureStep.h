#pragma once

#include "pack/Step.h"

namespace pack {

// Photographs the scenes that content/art/pictures stages from packed scenery and figures, into Textures/.
Step PictureStep();

}  // namespace pack
