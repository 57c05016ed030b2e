#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// Stands in the level-up panel for an empty party slot, and opens the party editor with that slot selected.
class HeroAddItem final : public Component {
public:
    explicit HeroAddItem(int slot) : m_SlotNum(slot) {}
    void Bind(ui::Layout& row);

    void SetItem(int heroInSlot) { GetNode().SetActive(heroInSlot < 0); }
    void Click_Add();

private:
    int m_SlotNum;
};

}  // namespace game
