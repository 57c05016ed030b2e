#pragma once

#include "engine/ui/layout/LayoutLibrary.h"

namespace engine::ui {

// Works a layout as it was written into a tree of plain, checked widgets. Throws ContentError.
Element ExpandLayout(const Element& root, const Definitions& definitions, const LayoutLibrary::Sources& sources);

}  // namespace engine::ui
