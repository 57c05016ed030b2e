#pragma once

#include "engine/ui/Label.h"
#include "game/core/DynamicScrollItem.h"
#include "game/heroes/artifacts/GoodsIcon.h"

namespace game {

// One artifact in the workshop's list, marked while the panel holds it.
class ArtifactItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void OnClick() override;

private:
    GoodsIcon m_Icon;
    Handle<ui::Widget> m_Held;
    Handle<ui::Label> m_Mark;
};

}  // namespace game
