/*
 * Buys from the store and checks what the account holds afterwards. Some tests hand packages over
 * directly with Give or BuyPackage; others open the secret store's window and drive it with
 * scripts, so that its confirmation and labels are covered too. Table lookups supply many of the
 * expected amounts, while speeds, times and diamond totals are written out. Each result depends on
 * the stock, resources and shelves the player has, so tests set up what they need before they buy.
 */
#include "game/core/text/TableFile.h"
#include "game/meta/MetaFixture.h"
#include "game/meta/store/StoreMgr.h"
#include "playtest/Finger.h"

namespace game {
namespace {

using Store = MetaTest;

int PackageOf(StoreTab tab, int row)
{
    return Tables().GetStore_NormalPackageID(static_cast<int>(tab), row);
}

TEST_F(Store, BoughtBoostsAddUpUnlessTheSpeedRises)
{
    constexpr int DoubleSpeed = 2, TripleSpeed = 3, AutoSkill = 4;  // rows of the tab
    // Read once, before the purchases; the tolerance of one second absorbs the time that they
    // take.
    const double now = SystemMgr::GetTimestamp();
    const std::vector<std::tuple<int, int, double>> steps{
        {DoubleSpeed, 2, 7200}, {TripleSpeed, 3, 7200}, {TripleSpeed, 3, 14400}, {DoubleSpeed, 2, 21600}};
    // The steps share one account, so each builds on the last. Going from double to triple speed
    // starts over at 7200 s, the second triple boost adds 7200 to make 14400, and the slower
    // double boost adds another 7200 to make 21600 while it sets the speed back to 2.
    for (const auto& [row, speed, secondsLeft] : steps) {
        StoreMgr::Give(PackageOf(StoreTab::Boosts, row));
        EXPECT_EQ(Player().GetBoughtPlaySpeed(), speed);
        EXPECT_NEAR(Player().GetPlaySpeedTime() - now, secondsLeft, 1);
    }

    StoreMgr::Give(PackageOf(StoreTab::Boosts, AutoSkill));
    StoreMgr::Give(PackageOf(StoreTab::Boosts, AutoSkill));
    EXPECT_NEAR(Player().GetAutoSkill() - now, 2 * 14400, 1);
}

TEST_F(Store, AProductBoughtByItsIdentifierKeepsItsRowsBooks)
{
    constexpr int Tab = 0, Stocked = 0, Limited = 1;
    const int stock = Player().GetChargedItem(Tables().GetStore_NormalCI_IDX(Tab, Stocked));

    StoreMgr::BuyPackage(Tables().GetStore_NormalProductID(Tab, Stocked));
    StoreMgr::BuyPackage(Tables().GetStore_NormalProductID(Tab, Limited));
    StoreMgr::BuyPackage(Tables().GetStore_DailyProductID(0));

    EXPECT_EQ(Player().GetChargedItem(Tables().GetStore_NormalCI_IDX(Tab, Stocked)), stock - 1);
    EXPECT_EQ(Player().GetResetItem(Tables().GetStore_NormalRI_IDX(Tab, Limited)), 1);
    EXPECT_EQ(Player().GetStoreDailyCnt(Tables().GetStore_DailyPackageID(0)), 14);
    // The balance is compared as a total and not as a gain, so diamonds granted by the fixture
    // would break this sum of 150.
    EXPECT_EQ(Diamonds(), 10 + 40 + 100);
}

TEST_F(Store, TheSecretStoreIsRestockedOnlyIfTheDiamondsWerePaid)
{
    const auto shelves = [] {
        std::vector<int> entries(SecretStoreSlots);
        for (int slot = 0; slot < SecretStoreSlots; ++slot)
            entries[slot] = Player().GetSecret_StoreSNum(0, slot);
        return entries;
    };
    const int price = Tables().GetEvent_Count(EventCount::SecretStoreChangePrice);
    const auto before = shelves();
    Player().UseChargedItem(TicketId::SecretStoreChange);
    Player().AddResource(ItemId::Diamond, price);
    StoreMgr::Instance()->ShowSecret();
    Run("until PaidRestock 0");
    EXPECT_EQ(playtest::Finger::Look("PaidRestock").text, Format("Restock\n    {0}", price))
        << "the caption, then its price";

    Run("tap PaidRestock");
    // The confirmation is already open when one diamond goes, which leaves the balance one short
    // of the price. The restock must therefore depend on the payment made at Ok, not on the
    // balance when the button was tapped.
    Player().UseResource(ItemId::Diamond, 1);
    Run("tap Confirm/Popup/Window/Ok\nback");
    EXPECT_EQ(shelves(), before);

    Player().AddResource(ItemId::Diamond, 1);
    Run("tap PaidRestock\ntap Confirm/Popup/Window/Ok");
    EXPECT_NE(shelves(), before);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Store, ADrawnSlotSellsOutAndAFixedOneNever)
{
    constexpr int Drawn = 5;
    // With a count of 1, a single purchase empties this slot.
    Player().SetSecret_Store(0, Drawn, {.num = 0, .limit = SecretStoreList::Limited, .count = 1});
    Player().AddResource(ItemId::StarToken, 1000);
    StoreMgr::Instance()->ShowSecret();

    for (const std::string slot : {"0", "0", "5"})
        Run("tap " + slot + "/Buy\ntap Confirm/Popup/Window/Ok\nback");
    // Three purchases have been made by now: two from slot 0 at 20 tokens each and one from the
    // drawn slot at its own price.
    const double left = Player().GetResource(ItemId::StarToken);
    Run("reads 5/Buy Sold out\ntap 5/Buy\ngone Confirm 0\ngone 0/SoldOut 0");

    EXPECT_EQ(left, 1000 - 2 * 20 - Player().GetSecret_StoreProduct(0, Drawn).priceValue);
    EXPECT_EQ(Player().GetResource(Player().GetSecret_StoreProduct(0, 0).product.id), 10);
}

TEST_F(Store, ASoldOutRowCountsDownInHoursAndMinutesThenMinutesAndSeconds)
{
    constexpr int Tab = 0, Stocked = 0;
    const int stock = Tables().GetStore_NormalCI_IDX(Tab, Stocked);
    const double recharge = Tables().GetChargedItemTime(stock);
    // A stock that has just run out is a whole recharge away from coming back: an hour here.
    ASSERT_EQ(recharge, 3600);
    // The format changes at one hour: 3600 s reads as hours and minutes, 3599.5 s as minutes and
    // seconds. Fractions are dropped, so 61.5 s gives 1:01.
    const std::pair<double, std::string> cases[] = {
        {3600, "Back in 1:00"}, {3599.5, "Back in 59:59"}, {61.5, "Back in 1:01"}};
    for (const auto& [left, label] : cases) {
        // The stamp is set back by the part of the recharge already served: with 61.5 s left of
        // 3600, it lies 3538.5 s in the past.
        Player().SetChargedItem(stock, 0, SystemMgr::GetTimestamp() - (recharge - left));
        StoreMgr::Instance()->Show(static_cast<StoreTab>(Tab));
        EXPECT_EQ(playtest::Finger::Look("Offers/0/Restock").text, label) << left << " s left";
    }
}

TEST_F(Store, GoldInAPackageIsTheFairysGoldPerSecondRoundedToEven)
{
    constexpr int GoldRow = 0;
    const int package = PackageOf(StoreTab::Gold, GoldRow);
    ASSERT_EQ(Tables().GetPackageType(package, 0), RewardType::Item);
    ASSERT_EQ(Tables().GetPackageID(package, 0), ItemId::Gold);
    const double seconds = Tables().GetPackageValue(package, 0);
    // Errands of ten seconds that bring 25 and 35 gold: 2.5 and 3.5 a second.
    ASSERT_TRUE(Tables().LoadTable({.name = "Fairy", .text = "header\n0,10,25,1\n1,10,35,1\n"}));
    // Both rates end in a half, which tells the rounding apart: to even gives 2 and 4, always up
    // would give 3 and 4. The rate is rounded before it is multiplied by the seconds.
    for (const auto& [level, perSecond] : {std::pair{0, 2}, {1, 4}}) {
        Player().SetFairyLv(level);
        const double gold = Player().GetResource(ItemId::Gold);
        StoreMgr::Give(package);
        EXPECT_EQ(Player().GetResource(ItemId::Gold) - gold, perSecond * seconds) << "at fairy level " << level;
    }
}

}  // namespace
}  // namespace game
