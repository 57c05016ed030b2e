#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"

namespace game {

// The first five are the tabs of the normal store's table.
enum class StoreTab { Diamonds, Bundles, Gold, Summon, Boosts, Daily };

// Two stores in one popup: the normal one, whose rows sell packages, and the secret one, whose twenty slots
// are drawn by lot and can be drawn again. Nothing here waits for the server.
class StoreMgr final : public ScrollPopup<StoreMgr> {
public:
    static constexpr int SecretTab = 0;

    void Bind(ui::Layout& layout) override;
    void Update() override;

    void Show(StoreTab tab);
    void ShowSecret();
    StoreTab GetTab() const { return m_Tab; }
    static bool HasFreeRestock();

    // ---- Granting (StorePackages.cpp)

    // The six slots of a package, whatever it was paid with.
    static void Give(int package);
    // The product of a row that is priced in money, with its row's bookkeeping.
    static void BuyPackage(std::string_view productID);

private:
    void OpenAs(bool secret);
    void SetScreen(StoreTab tab);
    void ShowRestock();
    void Restock();
    void FreeChange();
    void DiamondChange();

    void Click_Tab(StoreTab tab);
    void Click_Change();
    void Click_Term();
    void Click_Close() override;

    Handle<DynamicScroll> m_Offers;
    Handle<DynamicScroll> m_DailyOffers;
    Handle<DynamicScroll> m_SecretOffers;
    std::vector<Handle<ui::Button>> m_Tabs;
    Handle<ui::Label> m_Balance;
    Handle<ui::Label> m_RestockTimer;
    Handle<ui::Button> m_FreeRestock;
    Handle<ui::Button> m_PaidRestock;
    StoreTab m_Tab = StoreTab::Diamonds;
    bool m_Secret = false;
    int m_ItemNum = 0;  // the currency whose balance is shown
};

// Until a ticket that has run out is back.
double SecondsToRefill(int chargedItem);

}  // namespace game
