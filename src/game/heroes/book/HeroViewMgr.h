#pragma once

#include "game/core/Popup.h"
#include "game/heroes/party/HeroFilter.h"

namespace game {

// The hero book: everyone who can be owned, grouped by the stars that they start with. Those who joined
// since it was last shut are marked.
class HeroViewMgr final : public NormalPopup<HeroViewMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show();
    void Click_Close() override;

private:
    void SetScreen();
    void CreateGroupRows(int group);

    Handle<ui::ScrollView> m_ScrollView;
    Handle<ui::Table> m_Table;
    HeroFilter m_Filter;
};

}  // namespace game
