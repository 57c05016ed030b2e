#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"
#include "game/modes/expedition/Walker.h"

namespace game {

// One area's card in the list of expeditions: locked, idle, under way or waiting to be collected.
class ExplorationItem final : public Component {
public:
    void Bind(ui::Layout& card);
    void SetItem(int area);
    void OnClick();

private:
    Routine Animate();

    Handle<ui::Layout> m_Card;
    int m_Num = 0;
    Walker m_Walker;
};

}  // namespace game
