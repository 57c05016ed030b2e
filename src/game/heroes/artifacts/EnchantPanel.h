#pragma once

#include "game/heroes/artifacts/GoodsIcon.h"
#include "game/heroes/artifacts/WorkshopPanel.h"

namespace game {

// The workshop's first tab: buys enchant levels for one artifact, singly or up to its maximum.
class EnchantPanel final : public WorkshopPanel {
public:
    void Bind(ui::Layout& part);

    bool Lists(const OwnedArtifact& artifact) const override;
    void Select(int id) override;
    std::optional<std::string> GetMark(int id) const override;
    void Clear() override;

private:
    enum class Purchase { OneLevel, ToMaximum };

    double GetPrice(Purchase purchase) const;
    bool CanAfford(Purchase purchase) const;
    void SetScreen();
    void SetButton(std::string_view name, Purchase purchase);
    void Click_Enchant(Purchase purchase);

    Handle<ui::Layout> m_Part;
    GoodsIcon m_Icon;
    int m_SelectEnchant = -1;
};

}  // namespace game
