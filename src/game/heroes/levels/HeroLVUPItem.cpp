/*
 * Shows the hero who stands in one party slot and sells levels for gold. SetScreen reads the hero
 * from the slot, and the price, the button and the click all work from that id. The price is
 * computed anew at each use from the hero's level and the shared step, so label, button and
 * payment follow the same rule. A purchase redraws the whole panel through HeroAndFairyMgr and
 * then strengthens the hero's fighter, if there is one.
 */
#include "game/heroes/levels/HeroLVUPItem.h"

#include "game/battle/UnitMgr.h"
#include "game/battle/units/HeroMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/core/text/Numbers.h"
#include "game/heroes/HeroDisplay.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/heroes/levels/LevelRules.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

double HeroLVUPItem::GetLvUpPrice(int hero, int lv, int levels)
{
    constexpr AbilityType Discount = AbilityType::ReduceHeroLvUpCostRate;
    // The discounts of player skills and fairies are added, not multiplied: 50 and 30 per mille
    // take off 80.
    const LevelCurve curve{.cost = Tables().GetCost(hero),
                           .costPer = Tables().GetCostPer(hero),
                           .discount = Player().GetPlayerSkillBuff(Discount) + Player().GetFairySkillBuff(Discount)};
    return LevelPrice(curve, lv, levels);
}

void HeroLVUPItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Card = HeroCard::In(row);
    m_LvUpButton = row.Get<ui::Button>("LvUp");
    AddHandler("Click_Portrait", &HeroLVUPItem::Click_Portrait);
    AddHandler("Click_LvUp", &HeroLVUPItem::Click_LvUp);
}

void HeroLVUPItem::Update()
{
    // Checked again at each update, since gold can come in or be spent while the row stays on
    // screen.
    m_LvUpButton->SetInteractable(GetPrice() <= Player().GetResource(ItemId::Gold));
}

double HeroLVUPItem::GetPrice() const
{
    return GetLvUpPrice(m_HeroIDX, Player().GetHeroLv(m_HeroIDX), Prefs().GetUp());
}

void HeroLVUPItem::SetScreen()
{
    m_HeroIDX = Player().GetHeroSlot(m_SlotNum);
    // An empty slot hides the row, and the return below keeps a negative id out of the table
    // lookups.
    m_Row->SetActive(m_HeroIDX >= 0);
    if (m_HeroIDX < 0)
        return;

    HeroCard::Look look = LookOf(m_HeroIDX);
    // The row has its own level label, so the level is taken out of the look and -1 goes to the
    // card in its place. A stored 4 reads Lv. 5.
    m_Row->Get<ui::Label>("Lv")->SetText(Format("Lv. {0}", std::exchange(look.lv, -1) + 1));
    m_Card->Set(look);
    m_Row->Get<ui::Label>("Price")->SetText(GetDoubleString(GetPrice()));
    ShowKind(*m_Row, m_HeroIDX);
    Update();
}

void HeroLVUPItem::Click_Portrait()
{
    PlayClick();
    HeroInfoMgr::Instance()->Show(m_HeroIDX);
}

// The maximum health waits for the next battle: raised now, it would make the hero's bar drop.
void HeroLVUPItem::StrengthenFighter() const
{
    const UnitMgr* units = UnitMgr::Instance();
    // There may be no battle units, or the slot may hold another hero in the battle than in the
    // party; in both cases the fighter is left alone.
    if (units && units->GetHeroMgr(m_SlotNum).GetTableID() == m_HeroIDX)
        units->GetHeroMgr(m_SlotNum).SetStatus();
}

void HeroLVUPItem::Click_LvUp()
{
    PlayClick();
    if (!Player().UseResource(ItemId::Gold, GetPrice()))
        return;
    const int levels = Prefs().GetUp();
    // The second argument is the number of levels bought, not the level reached.
    Player().SetHeroLv(m_HeroIDX, levels);
    HeroAndFairyMgr::Instance()->SetScreen();
    StrengthenFighter();
    Player().CountProgress(AchievementType::HeroLevelUps, levels);
    m_Row->Get<ui::Tween>("Pop")->Restart();
}

}  // namespace game
