#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"
#include "game/server/Replies.h"

namespace game {

// One card of the reveal. The rarer its prize, the finer its frame and the brighter the light behind it.
class GachaItem final : public Component {
public:
    explicit GachaItem(ui::Layout& card) : m_Card(card) {}

    void SetScreen(const GachaResult& result);
    const GachaResult& GetResult() const { return m_Result; }

private:
    Handle<ui::Layout> m_Card;
    GachaResult m_Result;
};

}  // namespace game
