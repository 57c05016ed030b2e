#pragma once

#include "game/core/Popup.h"

namespace game {

// The menu of the lesser screens. Each button closes it and opens one of them.
class ContentsMgr final : public NormalPopup<ContentsMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Update() override;
    void Show();

    // Whether any of its buttons wears a badge.
    static bool HasNews();

private:
    void AddEntry(std::string handler, Callback open);

    Handle<ui::Widget> m_HeroBadge;
    Handle<ui::Widget> m_InventoryBadge;
    Handle<ui::Widget> m_SecretStoreBadge;
};

}  // namespace game
