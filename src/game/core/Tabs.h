#pragma once

#include "engine/ui/Button.h"

#include <span>

namespace game {

// Lights one tab of a strip and dims the others.
inline void LightTab(std::span<const engine::Handle<engine::ui::Button>> tabs, auto chosen)
{
    for (size_t tab = 0; tab < tabs.size(); ++tab)
        tabs[tab]->SetOn(tab == static_cast<size_t>(chosen));
}

}  // namespace game
