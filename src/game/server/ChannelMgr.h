#pragma once

#include "game/core/ScrollPopup.h"

namespace game {

// Lets a new account choose its channel, once. The choice lives in the player state from the first tap,
// but reaches the server only when it is confirmed.
class ChannelMgr final : public ScrollPopup<ChannelMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
    void SetChannel(int channel);

private:
    void Click_OK();
    void OK();

    Handle<DynamicScroll> m_List;
};

}  // namespace game
