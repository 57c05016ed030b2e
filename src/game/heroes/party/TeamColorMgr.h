#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"

namespace game {

// The team colours, which are the bonuses for a party of certain races, classes or heroes. The last tab
// lists those that the stage party has.
class TeamColorMgr final : public ScrollPopup<TeamColorMgr> {
public:
    enum class Tab { Race, Class, Connection, Apply };

    void Bind(ui::Layout& layout) override;

    void Show(Tab tab);
    Tab GetSelect() const { return m_Selected; }
    int GetTeamColorIDX(int position) const { return m_PE_IDX.at(position); }

    void Click_Tab(Tab tab);

private:
    Handle<DynamicScroll> m_List;
    std::vector<Handle<ui::Button>> m_Tab;
    std::vector<int> m_PE_IDX;
    Tab m_Selected = Tab::Race;
};

}  // namespace game
