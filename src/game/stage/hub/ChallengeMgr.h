#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/Popup.h"
#include "game/stage/hub/Unlocks.h"

namespace game {

// The bar's menu of the challenge modes. Each entry tells what unlocks it, or how many tries are left.
class ChallengeMgr final : public NormalPopup<ChallengeMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;
    void Show();

    void Click_Raid();

private:
    struct Entry {
        Unlock unlock = Unlock::Dungeon;
        Handle<ui::Sprite> banner;
        Handle<ui::Widget> lock;
        Handle<ui::Label> entrance;

        void Show(int left, int most) const;
    };

    // Answers whether the mode's lobby may open, and makes way for it.
    bool MakeWayFor(const Entry& entry);

    void Click_Dungeon();
    void Click_Tower();
    void Click_Event();

    Entry m_Dungeon;
    Entry m_Raid;
    Entry m_Tower;
    Handle<ui::Label> m_EventEntrance;
};

}  // namespace game
