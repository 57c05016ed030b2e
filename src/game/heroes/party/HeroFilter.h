#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"

namespace game {

// The two drop-down lists, "Class" and "Race", with which a screen narrows down the heroes that can be owned.
class HeroFilter {
public:
    static constexpr int Any = -1;

    void Bind(const ui::Layout& layout);
    // Back to every class and every race.
    void Reset();

    int GetClass() const;
    int GetRace() const;
    // In the order of the table.
    std::vector<int> GetHeroes() const;

private:
    Handle<ui::PopupList> m_Class;
    Handle<ui::PopupList> m_Race;
};

}  // namespace game
