/*
 * Sells enchant levels for the one artifact held in m_SelectEnchant, where -1 means none. A tap in
 * the list arrives at Select, which redraws the panel and the row marks. A purchase takes the
 * price, raises the level in the account and then refreshes the list and the panel. Prices and
 * affordability are worked out from the account each time, so nothing here has to be kept in step.
 */
#include "game/heroes/artifacts/EnchantPanel.h"

#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/artifacts/ArtifactPrices.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

ArtifactPrices PricesOf(int id)
{
    return ArtifactPrices::Of(Player().GetArtifactType(id));
}

int LevelsLeft(int id)
{
    return Player().GetArtifactMaxEnchant(id) - Player().GetArtifactEnchant(id);
}

}  // namespace

void EnchantPanel::Bind(ui::Layout& part)
{
    m_Part = part;
    m_Icon.Bind(part);
    AddHandler("Click_Enchant", &EnchantPanel::Click_Enchant);
}

bool EnchantPanel::Lists(const OwnedArtifact& artifact) const
{
    // An artifact at its maximum drops out of this tab, so a selected one normally has at least
    // one level to buy.
    return LevelsLeft(artifact.id) > 0;
}

void EnchantPanel::Select(int id)
{
    m_SelectEnchant = id;
    SetScreen();
    ArtifactMgr::Instance()->RedrawRows();
}

std::optional<std::string> EnchantPanel::GetMark(int id) const
{
    // The empty text still counts as a mark: the row shows as held, with no number on it.
    return id == m_SelectEnchant ? std::optional<std::string>("") : std::nullopt;
}

void EnchantPanel::Clear()
{
    m_SelectEnchant = -1;
    SetScreen();
}

void EnchantPanel::SetScreen()
{
    const int id = m_SelectEnchant;
    const bool chosen = id >= 0;
    if (chosen)
        m_Icon.SetArtifact(Player().GetArtifact(id));
    else
        m_Icon.Clear();
    m_Part->Get<ui::Label>("Name")->SetText(chosen ? Player().GetArtifactName(id) : "");
    m_Part->Get<ui::Label>("Info")->SetText(chosen ? Player().GetArtifactDescription(id) : "");
    m_Part->Get<ui::Label>("Enchant")->SetText(chosen ? EnchantText(id) : "");
    SetButton("One", Purchase::OneLevel);
    SetButton("All", Purchase::ToMaximum);
}

void EnchantPanel::SetButton(std::string_view name, Purchase purchase)
{
    // GetPrice and PricesOf need a real id, so they are called only when something is chosen.
    // CanAfford tests this for itself.
    const bool chosen = m_SelectEnchant >= 0;
    m_Part->Get<ui::Button>(name)->SetOn(CanAfford(purchase));
    m_Part->Get<ui::Label>(std::string(name) + "/Price")->SetText(chosen ? Format("{0:0}", GetPrice(purchase)) : "");
    m_Part->Get<ui::Sprite>(std::string(name) + "/Coin")
        ->SetSprite(chosen ? Format("Item{0}", PricesOf(m_SelectEnchant).item) : "Empty");
}

double EnchantPanel::GetPrice(Purchase purchase) const
{
    const int id = m_SelectEnchant;
    const int enchant = Player().GetArtifactEnchant(id);
    // At level 3 of 10, one level costs OfLevel(3), and going to the maximum costs Between(3, 10).
    return purchase == Purchase::OneLevel ? PricesOf(id).OfLevel(enchant)
                                          : PricesOf(id).Between(enchant, Player().GetArtifactMaxEnchant(id));
}

bool EnchantPanel::CanAfford(Purchase purchase) const
{
    return m_SelectEnchant >= 0 && Player().GetResource(PricesOf(m_SelectEnchant).item) >= GetPrice(purchase);
}

void EnchantPanel::Click_Enchant(Purchase purchase)
{
    const int id = m_SelectEnchant;
    // The price depends on the current level, so it must be taken before the level is raised. If
    // the payment is refused, nothing changes.
    if (!CanAfford(purchase) || !Player().UseResource(PricesOf(id).item, GetPrice(purchase)))
        return;
    Player().AddArtifactEnchant(id, purchase == Purchase::OneLevel ? 1 : LevelsLeft(id));
    m_Part->Get<ui::Tween>("Pop")->Restart();

    // A finished artifact no longer belongs in the list, so the whole tab is reset, which also
    // drops the selection. Otherwise the same ids stay listed and only the rows and the panel are
    // drawn anew, ready for another purchase.
    if (LevelsLeft(id) == 0) {
        ArtifactMgr::Instance()->ResetTab();
        return;
    }
    ArtifactMgr::Instance()->SetList();
    SetScreen();
}

}  // namespace game
