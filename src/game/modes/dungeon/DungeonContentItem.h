#pragma once

#include "game/core/DynamicScrollItem.h"

namespace game {

class RewardIcon;

// The card of the dungeon that has the row's number. Where the shared entries are used up, or the dungeon is shut
// today, it sells one entry of its own.
class DungeonContentItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;

    void Click_Enter();

private:
    enum class Offer { Enter, Buy, SoldOut };

    Offer GetOffer() const;
    void DrawButtons();
    void OnAddEntranceOK();
    void OpenDifficulties() const;

    Handle<ui::Layout> m_Row;
    Handle<RewardIcon> m_RewardIcon;
    int m_DungeonIDX = -1;  // the easiest difficulty, which speaks for the dungeon
    Offer m_ButtonType = Offer::Enter;
};

}  // namespace game
