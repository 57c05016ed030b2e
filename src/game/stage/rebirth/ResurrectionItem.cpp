/*
 * Shows one player skill as a list row and sells its levels, one or up to ten at a time. SetScreen
 * looks up which skill the row stands for from the selected tab and the row's number, then has
 * SetOffer price both buttons. A click goes through Click_Purchase to Purchase, which works from a
 * skill index and not from the row. Levels are stored from 0 and shown from 1.
 */
#include "game/stage/rebirth/ResurrectionItem.h"

#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/rebirth/ResurrectionMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/hub.h"

#include <algorithm>

namespace game {

namespace {

constexpr int ManyLevels = 10;
// A stored level, which the row shows as LV. 5.
constexpr int TutorialLevel = 4;

int LevelsLeft(int skill)
{
    return Tables().GetPlayerSkillMaxEnchant(skill) - Player().GetPlayerSkillEnchant(skill);
}

// Adds up the price of each level to be bought, stopping at the maximum. At level 7 of 10, an
// offer of ten levels costs the prices of levels 8, 9 and 10; at the maximum the sum is 0.
int PriceOf(int skill, int levels)
{
    const int level = Player().GetPlayerSkillEnchant(skill);
    int price = 0;
    for (int bought = 1; bought <= std::min(levels, LevelsLeft(skill)); ++bought)
        price += Tables().GetPlayerSkillEnchantTotalPriceValue(skill, level + bought);
    return price;
}

void Purchase(int skill, int levels)
{
    // Price and level count are both capped by LevelsLeft as it stands now, so the player pays for
    // exactly the levels added. The price must be worked out before the level rises.
    if (Player().UseResource(Tables().GetPlayerSkillEnchantPriceType(skill), PriceOf(skill, levels))) {
        Player().AddPlayerSkillEnchant(skill, std::min(levels, LevelsLeft(skill)));
        // The buffs are worked out from the levels, so they are refreshed after the change.
        Player().UpdatePlayerSkillBuff();
    }
    // Looks at the level now held, whichever purchase reached it, but only the single-level button
    // reports to the guide.
    if (levels == 1 && Player().GetPlayerSkillEnchant(skill) >= TutorialLevel)
        Guide::Get().Notify({Script::ResurrectionB});
}

}  // namespace

void ResurrectionItem::Bind(ui::Layout& row)
{
    m_Medal = row.Get<ui::Sprite>("Medal");
    m_Emblem = row.Get<ui::Sprite>("Emblem");
    m_Level = row.Get<ui::Label>("Level");
    m_Name = row.Get<ui::Label>("Name");
    m_Info = row.Get<ui::Label>("Info");
    m_One = {1, row.Get<ui::Button>("Purchase"), row.Get<ui::Sprite>("Purchase/Icon")};
    m_Ten = {ManyLevels, row.Get<ui::Button>("Purchase10"), row.Get<ui::Sprite>("Purchase10/Icon")};
    // The handlers name the offer and not the skill, because a row is reused for other skills as
    // the list scrolls.
    AddHandler("Click_Purchase", [this](int) { Click_Purchase(m_One); });
    AddHandler("Click_Purchase10", [this](int) { Click_Purchase(m_Ten); });
}

void ResurrectionItem::SetScreen()
{
    const PlayerSkillTab tab = ResurrectionMgr::Instance()->GetSelected();
    // Looked up afresh each time, since both the tab and the row's number can change under the
    // same row.
    m_IDX = PlayerMgr::GetPlayerSkillIDX(Tables().GetPlayer_Skill(tab, GetNum()));
    const int level = Player().GetPlayerSkillEnchant(m_IDX);
    const int maxLevel = Tables().GetPlayerSkillMaxEnchant(m_IDX);
    const int rebirths = Tables().GetPlayerSkillRebirthCount(m_IDX);
    const bool locked = Player().GetResurrection() < rebirths;

    m_Medal->SetSprite(tab == PlayerSkillTab::Premium ? "Title_10" : "Title_12");
    m_Emblem->SetSprite(locked ? "Icon_skilllock" : "Icon_Contents_Skill");
    // Stored level 0 reads as LV. 1, and the maximum below is raised by one to match.
    m_Level->SetText(Format("LV. {0}", level + 1));
    m_Name->SetText(Format("{0} (MAX {1})", Tables().GetPlayerSkillName(m_IDX), maxLevel + 1));
    m_Info->SetText(locked ? Format(Text::TalentLocked, rebirths)
                           : Tables().GetPlayerSkillDescription(m_IDX, level, maxLevel));
    SetOffer(m_One, locked);
    SetOffer(m_Ten, locked);
}

void ResurrectionItem::SetOffer(const Offer& offer, bool locked) const
{
    const int currency = Tables().GetPlayerSkillEnchantPriceType(m_IDX);
    // For the button of ten this is the price of the levels that are left when fewer than ten
    // remain.
    const int price = PriceOf(m_IDX, offer.levels);
    const bool atMax = Player().GetPlayerSkillIsMaxEnchant(m_IDX);

    offer.currency->SetSprite(Format("Item{0}", currency));
    offer.button->SetText(atMax ? GetText(Text::Max) : std::to_string(price));
    // The max check is needed besides the price: at the maximum the price is 0, which any purse
    // could pay.
    offer.button->SetOn(!locked && !atMax && Player().GetResource(currency) >= price);
}

void ResurrectionItem::Click_Purchase(const Offer& offer)
{
    PlayClick();
    // The on state set by SetOffer is what refuses a locked, finished or unaffordable skill.
    if (!offer.button->IsOn())
        return;
    if (Player().GetPlayerSkillIsMaxEnchant(m_IDX)) {
        ShowMessage(Text::AlreadyAtMax);
        return;
    }

    // The list may scroll on behind the question, and this row then shows another skill.
    const Callback purchase = [skill = m_IDX, levels = offer.levels] { Purchase(skill, levels); };
    const int currency = Tables().GetPlayerSkillEnchantPriceType(m_IDX);
    // Only diamonds ask first; other currencies are spent on the click.
    if (ItemId::IsDiamonds(currency))
        AskToConfirm(Text::ConfirmPurchase, purchase);
    else
        purchase();
}

}  // namespace game
