#pragma once

#include "pack/Step.h"

namespace pack {

// Draws content/art/sprites into the pages of the atlas, and writes their index.
Step SpriteStep();

// Draws each picture of content/art/textures/<type> into a file of its own in Textures/<type>.
Step TextureStep();

// Draws Textures/skill from the table of skills and the parts in content/art/skills.svg.
Step SkillPictureStep();

}  // namespace pack
