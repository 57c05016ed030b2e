/*
 * Hands out the contents of a package and settles purchases made with money. BuyPackage looks the
 * product up, in the daily table before the normal one, and builds an offer with just the fields
 * that Deliver reads. Deliver counts limit and stock and comes back to Give for the slots.
 */
#include "game/core/SystemMgr.h"
#include "game/meta/store/Offer.h"
#include "game/meta/store/StoreMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

// Packages number the speeds in a way of their own. Unlike a mailed one, a bought double speed takes the
// place of a triple speed, and keeps its time.
void GiveSpeed(int id, int seconds)
{
    enum Id { Double, Triple };
    constexpr int DoubleSpeed = 2;
    constexpr int TripleSpeed = 3;
    if (id == Double)
        Player().ChangeSpeed(DoubleSpeed, seconds, SpeedPeriod::Extend);
    else if (id == Triple)
        Player().GrantSpeed(TripleSpeed, seconds);
}

void GiveSlot(int package, int slot)
{
    PlayerMgr& player = Player();
    const RewardType type = Tables().GetPackageType(package, slot);
    const int id = Tables().GetPackageID(package, slot);
    const int value = Tables().GetPackageValue(package, slot);

    switch (type) {
        using enum RewardType;
    case Item:
        // For gold the table's value is not used directly; the player manager works the amount out
        // from package and slot.
        player.AddResource(id, id == ItemId::Gold ? player.GetRewardGoldWhenBuyProduct(package, slot) : value);
        break;
    case Artifact: player.AddArtifact(id, value); break;
    case BattleSpeed: GiveSpeed(id, value); break;
    case RewardBox: Network().InsertMail(TextId{0}, TextId{0}, type, id, value); break;  // titled after its box
    case Gacha: Network().UpdateGacha(id, value); break;
    // The time is added to the later of the current end and now. At 1000 with an end of 1300, 600
    // more make 1900; with an end of 900 they make 1600, so a lapsed end does not shorten the new
    // time.
    case AutoSkillTime: player.SetAutoSkill(std::max(player.GetAutoSkill(), SystemMgr::GetTimestamp()) + value); break;
    default: break;
    }
}

}  // namespace

void StoreMgr::Give(int package)
{
    for (int slot = 0; slot < PackageSlots; ++slot)
        GiveSlot(package, slot);
}

void StoreMgr::BuyPackage(std::string_view productID)
{
    const CSVMgr& tables = Tables();
    if (tables.CheckStore_Daily(productID)) {
        const int package = tables.GetStore_DailyPackageID(productID);
        // Deliver neither logs nor records the days, so both are done here, as CompletePurchase
        // does for the other prices.
        Network().UpdatePackageLog(package, productID);
        Player().SetStoreDaily(package, tables.GetStore_DailyDailyCount(productID));
        Deliver({.package = package, .buyText = tables.GetStore_DailyBuyTextIDX(productID)});
        return;
    }
    Deliver({.package = tables.GetStore_NormalPackageID(productID),
             .resetItem = tables.GetStore_NormalRI_IDX(productID),
             .chargedItem = tables.GetStore_NormalCI_IDX(productID),
             .buyText = tables.GetStore_NormalBuyTextIDX(productID)});
}

}  // namespace game
