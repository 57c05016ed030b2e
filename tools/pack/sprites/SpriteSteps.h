#pragma once

#include "engine/ui/draw/SpriteAtlas.h"
#include "pack/Step.h"

namespace pack {

// Draws content/art/sprites into the pages of the atlas, and writes their index.
Step SpriteStep();

// That index, for the steps that follow.
engine::ui::SpriteAtlas ReadPackedAtlas(const Context& context);

// Draws each picture of content/art/textures/<type> into a file of its own in Textures/<type>.
Step TextureStep();

// Draws Textures/skill from the table of skills and the parts in content/art/skills.svg.
Step SkillPictureStep();

}  // namespace pack
