#pragma once

#include "game/modes/common/Lobby.h"

namespace game {

// The way into the event stage: a list of one row.
class EventContentMgr final : public SingleTon<EventContentMgr, Lobby> {
public:
    void Bind(ui::Layout& layout) override;
    void Show();
};

}  // namespace game
