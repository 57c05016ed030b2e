/*
 * Checks what a player owns, from balances, heroes and collections to artifacts and the secret
 * store, against both the player's state and the rows posted to the server. The tests change the
 * player directly, then use Sent to compare the posted columns, so an extra or missing post fails
 * as surely as a wrong value. Tests of tables and draws load their own rows and script the dice to
 * make the outcome exact.
 */
#include "game/core/ScriptedDice.h"
#include "game/core/text/TableFile.h"
#include "game/server/AccountTest.h"
#include "text/common.h"

namespace game {

using Belongings = AccountTest;
using enum AchievementCategory;

constexpr int CommonHero = 0;
constexpr int StartingHero = 1;
constexpr int EpicHero = 14;

// Asking for either diamond item gives the sum of both balances, while GetResourceDivision reads
// one balance alone. Spending 25 from 30 and 20 empties the second balance first and takes the
// other 5 from the first, leaving 25 and 0. The posted rows carry the change and the amount before
// it: -5 from 30 and -20 from 20.
TEST_F(Belongings, DiamondsComeFromTheSecondBalanceFirstAndEachPostCarriesTheAmountBefore)
{
    Player().SetResource(ItemId::FreeDiamond, 30);
    Player().SetResource(ItemId::Diamond, 20);
    EXPECT_EQ(Player().GetResource(ItemId::Diamond), 50);

    EXPECT_TRUE(Player().UseResource(ItemId::FreeDiamond, 25));
    EXPECT_EQ(Player().GetResourceDivision(ItemId::FreeDiamond), 25);
    EXPECT_EQ(Player().GetResourceDivision(ItemId::Diamond), 0);
    EXPECT_EQ(Sent("UpsertResource.php", {"R_IDX", "R_Cnt", "R_CntPrev"}), "[[0,-5,30],[1,-20,20]]"_json);
    EXPECT_EQ(Player().GetAchievementValue(Permanent, AchievementType::DiamondsSpent), 25);

    EXPECT_TRUE(Player().UseResource(ItemId::Diamond, 25));
    EXPECT_EQ(Player().GetResource(ItemId::Diamond), 0);
}

TEST_F(Belongings, AShortageSpendsNothingAndSaysWhatIsShort)
{
    const json before = State();
    for (const auto& [item, text] : {std::pair{ItemId::Diamond, Text::OfferDiamondStore},
                                     {ItemId::Gold, Text::OfferGoldStore},
                                     {ItemId::Stone, Text::NotEnoughResources}}) {
        // One more than the player owns is the smallest shortage, and it must be refused whole
        // rather than spend what is there.
        EXPECT_FALSE(Player().UseResource(item, Player().GetResource(item) + 1));
        EXPECT_TRUE(Shows(text));
    }
    // Ids just below and just past the item table are ignored on adding, refused on spending and
    // read as -1. The negative amount checks that spending cannot be turned into a gain.
    for (const int outside : {-1, Tables().GetItemCnt()}) {
        Player().AddResource(outside, 5);
        EXPECT_FALSE(Player().UseResource(outside, -5));
        EXPECT_EQ(Player().GetResource(outside), -1);
    }
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Network().QueuedCount(), 0);
}

TEST_F(Belongings, PiecesAreMarkedAndEnoughOfThemMarkTheirHero)
{
    Player().AddResource(ItemId::Gold, 1);
    EXPECT_FALSE(Player().Badges().inventory);

    const int pieces = Tables().GetAwakenItem(EpicHero);
    // The threshold for this hero is 50 pieces: 49 mark only the inventory and the item, the
    // fiftieth marks the hero, and spending one takes that mark away again.
    Player().AddResource(pieces, 49);
    EXPECT_TRUE(Player().Badges().inventory);
    EXPECT_TRUE(Player().GetResourceAlarm(pieces));
    EXPECT_FALSE(Player().GetHeroUP(-1));
    Player().AddResource(pieces, 1);
    EXPECT_TRUE(Player().GetHeroUP(EpicHero));
    Player().UseResource(pieces, 1);
    EXPECT_FALSE(Player().GetHeroUP(EpicHero));
    EXPECT_EQ(Player().GetHeroAwakenCost(StartingHero), 60);
}

TEST_F(Belongings, ANewHeroIsPostedAndASecondCopyBecomesPieces)
{
    // The first AddHero returns true and the second false. The second copy gives pieces instead,
    // 10 or 25 depending on the hero, and posts no further hero row, so two rows are expected for
    // four calls.
    for (const auto& [hero, pieces] : {std::pair{CommonHero, 10}, {EpicHero, 25}}) {
        EXPECT_TRUE(Player().AddHero(hero, HeroLog::Gacha));
        EXPECT_FALSE(Player().AddHero(hero, HeroLog::Gacha));
        EXPECT_TRUE(Player().CheckHeroNew(hero));
        EXPECT_EQ(Player().GetHeroAwakenItem(hero), pieces);
    }
    EXPECT_EQ(Sent("UpdateHero.php", {"H_IDX", "H_Lv", "H_Awaken", "H_Log"}), "[[0,0,0,6],[14,0,2,6]]"_json);
    EXPECT_EQ(Player().GetHeroCollectionBuff(), 50 * (3 * 2 + 1 + 3));
}

TEST_F(Belongings, TheBestLevelInThePartyCountsEveryFilledSlot)
{
    Player().AddHero(CommonHero, HeroLog::Summoned);
    Player().SetHeroLv(CommonHero, 7);
    Player().SetParty(PartyKind::Normal, {-1, CommonHero, StartingHero, -1});
    EXPECT_EQ(Player().GetBestHeroLvInParty(), 7);

    // A reset puts owned heroes back to level 0, whereas -1 means that the hero is not owned. An
    // empty party likewise has a best level of -1.
    Player().ResetAllHeroLv();
    EXPECT_EQ(Player().GetHeroLv(CommonHero), 0);
    EXPECT_EQ(Player().GetHeroLv(EpicHero), -1);
    Player().SetParty(PartyKind::Normal, EmptySlots);
    EXPECT_EQ(Player().GetBestHeroLvInParty(), -1);
}

TEST_F(Belongings, ACollectionIsReadyFromItsLastHeroUntilItIsClaimed)
{
    const int effect = Tables().GetPartyEffect(PartyEffectType::Connection).back();
    // The other collections are claimed beforehand, because the heroes added below might complete
    // one of them and set the check off for the wrong reason.
    for (const int other : Tables().GetPartyEffect(PartyEffectType::Connection)) {
        if (other != effect)
            Player().AddConnection(other);
    }
    EXPECT_FALSE(Player().GetConnectionCheck());
    for (int target = 0; target < Tables().GetPartyEffectTargetCnt(effect); ++target)
        Player().AddHero(Tables().GetPartyEffectTarget(effect, target), HeroLog::Gacha);
    EXPECT_TRUE(Player().GetConnectionCheck());
    Player().AddConnection(effect);
    EXPECT_FALSE(Player().GetConnectionCheck());
}

TEST_F(Belongings, ArtifactsTakeTheLowestFreeIdAndKeepTheirOrder)
{
    // Four artifacts get ids 0 to 3. Once 2 is removed, the next two take 2 and then 4, but are
    // appended at the end, which gives the order 0, 1, 3, 2, 4.
    Player().AddArtifact(5, 4);
    Player().RemoveArtifact(2);
    Player().AddArtifact(6, 2, 3);
    std::vector<int> ids;
    for (const OwnedArtifact& artifact : Player().GetArtifacts())
        ids.push_back(artifact.id);
    EXPECT_EQ(ids, (std::vector{0, 1, 3, 2, 4}));
    // The third argument of AddArtifact, 3 here, raises the enchant limit by 15 over the table's.
    EXPECT_EQ(Player().GetArtifactMaxEnchant(4), Tables().GetArtifactMaxEnchant(6) + 15);

    // Clears the posts made so far, so that the comparison below sees just the two equip changes
    // and the enchant.
    Sent();
    Player().SetArtifactEquip(0, 1);
    Player().SetArtifactEquip(1, 0);
    Player().AddArtifactEnchant(3, 2);
    EXPECT_EQ(Sent("UpdateArtifact.php", {"A_IDX", "A_Log"}), "[[0,3],[1,2],[3,1]]"_json);
}

TEST_F(Belongings, TheSecretStoreLaysOutItsFixedEntriesThenDrawsTheRest)
{
    // Fixed: entry 0 twice and entry 1 once. Drawn: entry 0 once with one to sell, entry 1 three times with five.
    ASSERT_TRUE(Tables().LoadTable({.name = "Secret_Store",
                                    .text = "header\n0,0,0,7,5,0,0,0,3,1,0,0,2\n1,0,0,7,5,0,0,0,3,2,0,0,1\n"
                                            "2,0,0,7,5,0,0,0,3,3,1,1,1\n3,0,0,7,5,0,0,0,3,4,1,5,3\n"}));
    // Counts copies rather than rows: two of entry 0 and one of entry 1 fill slots 0 to 2.
    ASSERT_EQ(Tables().GetSecret_StoreCnt(0), 3);
    // The drawn copies form a pool of four: position 0 is the first entry and positions 1 to 3 are
    // the second. Rolling 0, 3 and 1 fills slots 3, 4 and 5 with stocks of 1, 5 and 5. Each roll
    // is out of four, so a draw does not shrink the pool.
    ScriptDice({Roll(0, 4), Roll(3, 4), Roll(1, 4)});
    Player().ResetSecret_Store(0);

    const struct {
        int slot;
        SecretStoreSlot offer;
    } cases[] = {
        {0, {.num = 0, .limit = SecretStoreList::Fixed, .count = -1}},
        {2, {.num = 2, .limit = SecretStoreList::Fixed, .count = -1}},
        {3, {.num = 0, .limit = SecretStoreList::Limited, .count = 1}},
        {4, {.num = 3, .limit = SecretStoreList::Limited, .count = 5}},
        {5, {.num = 1, .limit = SecretStoreList::Limited, .count = 5}},
    };
    // The num of a slot is a position among the copies, not an entry, which is why slot 4 holds 3
    // although only two entries are drawn from.
    for (const auto& each : cases) {
        const SecretStoreSlot& offer = Player().GetSecret_Store(0, each.slot);
        EXPECT_EQ(std::tuple(offer.num, offer.limit, offer.count),
                  std::tuple(each.offer.num, each.offer.limit, each.offer.count))
            << "slot " << each.slot;
    }
    EXPECT_EQ(Player().GetSecret_StoreProduct(0, 2).product.count, 2)
        << "the third fixed slot holds the entry after the first one's two copies";
    EXPECT_EQ(Player().GetSecret_Store(0, SecretStoreSlots - 1).limit, SecretStoreList::Limited);
    EXPECT_EQ(Sent("UpsertTable.php", {"S_Tab"}).size(), SecretStoreSlots);
}

}  // namespace game
