/*
 * Keeps the player's item stock: every gain, payment and reward of items ends in m_Items, indexed
 * by item id. Payments are checked against the stock first and then go through Spend, which
 * reports the change and applies it, so a refused payment alters nothing. The two kinds of
 * diamonds are counted as one purse but stored apart.
 */
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "text/common.h"

namespace game {

namespace {

using ItemId::IsDiamonds;

// Currencies have their own counters on screen; everything else lies in the inventory.
bool IsCurrency(int item)
{
    return IsDiamonds(item) || item == ItemId::Gold || item == ItemId::Stone || item == ItemId::StarToken;
}

void ShowShortage(int item)
{
    if (IsDiamonds(item))
        AskToConfirm(Text::OfferDiamondStore, &PlayerMgr::DiaStore);
    else if (item == ItemId::Gold)
        AskToConfirm(Text::OfferGoldStore, &PlayerMgr::GoldStore);
    else
        ShowMessage(Text::NotEnoughResources);
}

}  // namespace

bool PlayerMgr::IsItem(int item) const
{
    return item >= 0 && item < std::ssize(m_Items);
}

double PlayerMgr::GetResource(int item) const
{
    // The -1 tells an unknown id from an empty stock, which gives 0.
    if (!IsItem(item))
        return -1;
    if (IsDiamonds(item))
        return m_Items[ItemId::FreeDiamond].amount + m_Items[ItemId::Diamond].amount;
    return m_Items[item].amount;
}

void PlayerMgr::AddResource(int item, double amount, Post post)
{
    if (!IsItem(item))
        return;
    // Only free diamonds count towards this achievement; the other kind is added without it.
    if (item == ItemId::FreeDiamond)
        CountProgress(AchievementType::DiamondsReceived, amount);
    if (post == Post::Yes)
        Sync().UpdateResource(item, amount);
    m_Items[item].amount += amount;

    // Currencies stop here, so they raise neither the inventory badge nor the new mark.
    if (IsCurrency(item))
        return;
    m_Badges.inventory = true;
    m_Items[item].isNew = true;
    CheckHeroUP();
}

bool PlayerMgr::UseResource(int item, double amount)
{
    // The range check comes first, so an id outside the stock is refused like a shortage.
    if (!IsItem(item) || amount > GetResource(item)) {
        ShowShortage(item);
        return false;
    }
    if (IsDiamonds(item)) {
        SpendDiamonds(amount);
        return true;
    }
    if (item == ItemId::Stone)
        CountProgress(AchievementType::StonesSpent, amount);
    Spend(item, amount);
    if (!IsCurrency(item))
        CheckHeroUP();
    return true;
}

void PlayerMgr::Spend(int item, double amount)
{
    // Sends the change as a negative amount, not the new total.
    Sync().UpdateResource(item, -amount);
    m_Items[item].amount -= amount;
}

void PlayerMgr::SpendDiamonds(double amount)
{
    CountProgress(AchievementType::DiamondsSpent, amount);
    const double first = m_Items[ItemId::Diamond].amount;
    // Diamond pays first and FreeDiamond covers the rest: a price of 80 with 30 in Diamond takes
    // 50 from FreeDiamond. UseResource has already checked the sum of both, which keeps either
    // from going below 0.
    if (amount > first)
        Spend(ItemId::FreeDiamond, amount - first);
    Spend(ItemId::Diamond, std::min(amount, first));
}

void PlayerMgr::ResetResource(int item)
{
    if (!IsItem(item))
        return;
    m_Items[item].amount = 0;
    Sync().ResetResource();
}

void PlayerMgr::ResetResourceAlarm()
{
    for (ItemStock& stock : m_Items)
        stock.isNew = false;
}

void PlayerMgr::GoldStore()
{
    Hub::Get().ClosePanels();
    Hub::Get().OpenStore(Hub::StoreTab::Gold);
}

void PlayerMgr::DiaStore()
{
    Hub::Get().ClosePanels();
    Hub::Get().OpenStore(Hub::StoreTab::Diamonds);
}

bool PlayerMgr::GrantReward(const Reward& reward, HeroLog log)
{
    const auto& [type, id, amount] = reward;
    switch (type) {
    case RewardType::Item: AddResource(id, amount); return true;
    case RewardType::Hero: AddHero(id, log); return true;
    case RewardType::Artifact: AddArtifact(id, static_cast<int>(amount)); return true;
    case RewardType::BattleSpeed: GrantSpeed(id, amount); return true;
    case RewardType::Experience: AddEXP(static_cast<int>(amount)); return true;
    // Tells the caller that nothing was granted.
    default: return false;
    }
}

}  // namespace game
