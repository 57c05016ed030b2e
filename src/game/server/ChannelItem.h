#pragma once

#include "engine/ui/Layout.h"
#include "game/core/DynamicScrollItem.h"

namespace game {

// One row of the channel choice.
class ChannelItem final : public DynamicScrollItem {
public:
    // Channel 0 stands for none.
    static constexpr int FirstChannel = 1;

    void Bind(ui::Layout& row) override { m_Row = row; }
    void SetScreen() override;
    void OnClick() override;

private:
    int GetChannel() const { return FirstChannel + GetNum(); }

    Handle<ui::Layout> m_Row;
};

}  // namespace game
