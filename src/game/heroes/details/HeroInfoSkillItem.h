#pragma once

#include "game/core/DynamicScrollItem.h"

namespace game {

// One skill of the hero whose details are shown. The skill in slot k is locked until awakening k.
class HeroInfoSkillItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override { m_Row = row; }
    void SetScreen() override;

private:
    Handle<ui::Layout> m_Row;
};

}  // namespace game
