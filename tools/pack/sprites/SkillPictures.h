#pragma once

#include "pack/Sheet.h"
#include "pack/sprites/SvgSheet.h"

namespace pack {

// The picture "skill<row>" of each skill that has an icon, put together from the sheet `parts` at `path`.
// Throws ContentError, blaming the skill, if a part is not drawn there.
std::vector<Drawing> ComposeSkillPictures(const Sheet& skills, std::string_view parts, const std::string& path,
                                          std::string_view common);

}  // namespace pack
