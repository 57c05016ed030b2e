/*
 * Plays the hero, party, artifact and inventory screens as a player would and compares what they
 * show with the player's data and the battle. The fixture logs in, and tests mix two ways of
 * acting: scripts for the driver, which tap, wait and look at widgets by path, and direct calls
 * that give resources or open a screen. Trips through "away" and "login" show what outlasts a
 * launch. Chance is taken out of the fusion tests by seeding the dice just before the roll.
 */
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Inspector.h"
#include "game/battle/UnitMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/ScriptedDice.h"
#include "game/core/SystemMgr.h"
#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/artifacts/FusionRule.h"
#include "game/heroes/details/HeroAwakeEffectMgr.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/meta/gacha/SummonEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Driver.h"
#include "playtest/Finger.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int Aldric = 1;
constexpr int WornSword = 0;
constexpr int LegendarySword = 4;

class HeroScreens : public testing::Test {
protected:
    void SetUp() override { m_Game.Run("login"); }

    // Reads the unit in the running battle rather than the player's data, so a gain shows that the
    // change has reached the fight.
    static double Attack() { return Units().GetHeroMgr(0).GetNormalAttackDamage(); }

    // Gives up quietly after 300 frames, about 4.8 seconds, so the caller has to check the
    // condition again.
    void RunFramesUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 300 && !done(); ++frame)
            m_Game.Run("wait 0.016");
    }

    // Takes ids 0 to 4 to be the new artifacts, so the account must own none before. Ends on the
    // composing tab with all five chosen.
    void OpenComposingWithFive(int type)
    {
        Player().AddArtifact(type, FusionSlots);
        for (int id = 0; id < FusionSlots; ++id)
            Player().AddArtifactEnchant(id, Player().GetArtifactMaxEnchant(id));
        ArtifactMgr::Instance()->Show();
        m_Game.Run("tap Tab2\ntap List/0\ntap List/1\ntap List/2\ntap List/3\ntap List/4");
    }

    playtest::Driver m_Game;
};

TEST_F(HeroScreens, ALevelAnAwakeningAndAWornArtifactEachStrengthenTheHeroInBattle)
{
    double before = Attack();
    m_Game.Run("give item 2 100000\ntap BottomUI/Hero0\nuntil Row0/LvUp\ntap Row0/LvUp");
    EXPECT_GT(Attack(), before);

    before = Attack();
    // Exactly the price of one awakening, so that afterwards nothing is left to raise the hero
    // with.
    Player().AddResource(Tables().GetAwakenItem(Aldric), Player().GetHeroAwakenCost(Aldric));
    m_Game.Run("tap Row0/Hero\ntap Window/Awaken\ntap Window/Ok");
    EXPECT_GT(Attack(), before);
    EXPECT_FALSE(Player().GetHeroUP(Aldric));

    m_Game.Run("gone HeroAwakening\nback\ngive artifact 0\ntap Menu/Gear\nuntil List/0/Wear\ntap List/0/Wear");
    m_Game.Run("tap Chosen/Use");
    // Read only once the question is open, so that the gain belongs to wearing the artifact and to
    // nothing before it.
    before = Attack();
    m_Game.Run("tap Window/Ok");
    EXPECT_GT(Attack(), before);
}

// The popup goes on as its animations do: however long the opening plays, nothing lights; then the stars of the
// awakening reached light, and the finale follows them. It closes by itself.
TEST_F(HeroScreens, TheAwakeningPopupFollowsItsAnimations)
{
    Player().AddResource(Tables().GetAwakenItem(Aldric), Player().GetHeroAwakenCost(Aldric));
    HeroInfoMgr::Instance()->Show(Aldric);
    m_Game.Run("tap Window/Awaken\ntap Window/Ok\nuntil HeroAwakening");
    // The reference belongs to the popup and is good only while it exists. A path that finds no
    // widget throws here.
    const auto animatorOf = [](std::string_view path) -> Animator& {
        return *ui::FindWidgets(path).at(0).widget->GetNode().Get<Animator>();
    };
    Animator& opening = animatorOf("HeroAwakening/Opening");
    Animator& stars = animatorOf("HeroAwakening/Stars");

    // Starts the opening afresh in each of 180 frames, nearly 3 seconds, so that it never ends. A
    // popup that went by a timer would light its stars meanwhile.
    for (int frame = 0; frame < 180; ++frame) {
        opening.Play("play");
        m_Game.Run("wait 0.016");
    }
    EXPECT_TRUE(stars.IsInState("idle"));
    m_Game.Run("gone Socket0/Lit 0\ngone Finale 0");

    // The awakening is already booked, so this names the state of the new step.
    const std::string lighting = fmt::format("{}.play", Player().GetHeroAwaken(Aldric));
    RunFramesUntil([&] { return stars.IsInState(lighting); });
    EXPECT_TRUE(stars.IsInState(lighting));
    // The zero checks at once: the finale must not have begun while the stars are still lighting.
    m_Game.Run("gone Finale 0\nuntil Finale 3\ngone HeroAwakening 8");
}

// The aura of the hero's awakening draws over the sparkles of the stand.
TEST_F(HeroScreens, TheDetailsDrawTheAuraOverTheStand)
{
    HeroInfoMgr::Instance()->Show(Aldric);
    m_Game.Run("until Window/Awaken");
    const auto auras = ui::FindWidgets("Window/Figure").at(0).widget->GetNode().GetAllInChildren<ParticleSystem>();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(auras.empty());
    for (const ParticleSystem* aura : auras)
        EXPECT_EQ(aura->GetDrawOrder(), 5);
}

TEST_F(HeroScreens, BuyingLevelsDoesNotMakeTheHealthBarDrop)
{
    Player().AddResource(ItemId::Gold, 1e30);
    // Two taps on the step bring it to 100 levels for each purchase.
    m_Game.Run("tap BottomUI/Hero0\nuntil Window/Step\ntap Window/Step\ntap Window/Step");
    const double before = Units().GetHeroMgr(0).GetMaxHP();
    m_Game.Run("tap Row0/LvUp");
    EXPECT_EQ(Units().GetHeroMgr(0).GetLV(), 100);
    // The level reaches the unit at once but its maximum does not move: a larger maximum over the
    // same hit points would shorten the bar.
    EXPECT_EQ(Units().GetHeroMgr(0).GetMaxHP(), before);
}

TEST_F(HeroScreens, LevelsBeyondThePurseCannotBeTappedUntilTheGoldIsThere)
{
    m_Game.Run("tap BottomUI/Hero0\nuntil Window/Step\ntap Window/Step\ntap Window/Step");
    // Execute hands back the outcome, so a tap that must fail can be checked.
    EXPECT_FALSE(m_Game.Execute("tap Row0/LvUp").ok);
    EXPECT_FALSE(m_Game.Execute("tap FairyLvUp").ok);

    Player().AddResource(ItemId::Gold, 1e30);
    // The short wait lets the buttons notice the new gold.
    m_Game.Run("wait 0.1\ntap Row0/LvUp");
    EXPECT_EQ(Player().GetHeroLv(Aldric), 100);
}

TEST_F(HeroScreens, NothingIsGrantedIfThePriceIsGoneWhenThePlayerConfirms)
{
    constexpr int Unowned = 14;
    const std::tuple<int, const char*, int> cases[] = {
        {Unowned, "tap Window/Summon", Tables().GetAwakenItem(Unowned)},
        {Aldric, "tap Window/Awaken", Tables().GetAwakenItem(Aldric)},
        {Aldric, "tap Grading/Upgrade", Tables().GetUpgradeItem(Aldric)}};
    for (const auto& [hero, tap, item] : cases) {
        // Reads awakening and grade together, since each case could change only one of them.
        const auto rank = [row = hero] { return std::pair(Player().GetHeroAwaken(row), Player().GetHeroGrade(row)); };
        const auto before = rank();
        // Enough to get past the first button. The same amount is taken away while the question is
        // open, so the price has to be checked again on confirming.
        Player().AddResource(item, 500);
        HeroInfoMgr::Instance()->Show(hero);
        m_Game.Run(tap);
        Player().UseResource(item, 500);
        m_Game.Run("tap Window/Ok\ntap Window/Ok");
        EXPECT_EQ(rank(), before) << tap;
    }
}

TEST_F(HeroScreens, HeroesAreSortedBestFirstWithTheUnownedLast)
{
    Player().SetHero(2, {.lv = 9, .grade = 0, .awaken = 1});
    Player().SetHero(3, {.lv = 0, .grade = 2, .awaken = 1});
    Player().SetHero(5, {.lv = 0, .grade = 0, .awaken = 4});
    const auto sorted = [](HeroOrder order) {
        // Runs backwards, so a sort that merely left equal heroes in place would fail.
        std::vector heroes{14, 5, 3, 2, 1, 0};
        SortHeroes(heroes, order);
        return heroes;
    };
    // Heroes 1, 3 and 5 all have level 0 and fall back to the order of their rows, even though 3
    // has the better grade and 5 the better awakening.
    EXPECT_THAT(sorted(HeroOrder::Level), testing::ElementsAre(2, 1, 3, 5, 0, 14));
    EXPECT_THAT(sorted(HeroOrder::Grade), testing::ElementsAre(3, 2, 1, 5, 0, 14));
    // The unowned 14 and 0 change places in this order, but still come after every owned hero.
    EXPECT_THAT(sorted(HeroOrder::Awakening), testing::ElementsAre(5, 2, 1, 3, 14, 0));
}

TEST_F(HeroScreens, AnEmptyTowerPartyIsRefusedAndAFilledOneReachesTheServer)
{
    HeroListMgr::Instance()->Show(PartyKind::Tower);
    // The first Ok is refused and the editor stays open for the taps that follow. The hero put
    // into the third slot moves up to the first, and the new login shows that the party was
    // stored.
    m_Game.Run("tap Editor/Ok\ntap Slot2\ntap List/1/Change\ntap Editor/Ok\naway 1\nlogin");
    EXPECT_EQ(Player().GetParty(PartyKind::Tower).slots, (HeroSlots{2, -1, -1, -1}));
    // The stage's party is a separate one and keeps its hero.
    EXPECT_EQ(Player().GetHeroSlot(0), Aldric);
}

TEST_F(HeroScreens, TimeAwayPaysGoldOnceAndAfterARebirthMarchesUpToTheBestStage)
{
    m_Game.Run("give levels 1 2000");
    Player().SetAchievementValue(AchievementCategory::Permanent, AchievementType::BestStage, 0);
    // The best stage lies well ahead of the current one, so the march after the rebirth has
    // somewhere to go.
    Player().AddAchievementValue(AchievementType::BestStage, 25, Tally::Replace);
    const double gold = Player().GetResource(ItemId::Gold);
    // An hour's pay: the number of cycles in 3,600 seconds times the reward for one.
    const double perHour = 3600 / Player().GetFairyTime() * Player().GetFairyReward();
    // Before a rebirth, time away pays gold but does not march: the stage is still 0 afterwards.
    m_Game.Run("away 3600\nlogin\nuntil Prize/Info 1\ntap Window/Ok\nstage 0\ngone Prize/Info 0");
    EXPECT_NEAR(Player().GetResource(ItemId::Gold) - gold, perHour, perHour / 50);

    // The screen counts stages from 1, so stage 25 reads as 26.
    m_Game.Run("give rebirths 1\naway 3600\nlogin\nwait 0.5\nreads Prize/Info ▶ 26");
    EXPECT_EQ(Player().GetStageFull(), 25);

    std::vector<MailRecord> mails;
    // Connected before the request, so that the answer cannot be missed; "drain" lets it arrive.
    Network().mailReceived.connect([&](const std::vector<MailRecord>& received) { mails = received; });
    Network().SelectMail();
    m_Game.Run("drain");
    // Two boxes for one hour away, one for each half hour.
    EXPECT_THAT(mails, testing::Contains(testing::Field(&MailRecord::reward, Reward{RewardType::RewardBox, 17, 2})));
}

TEST_F(HeroScreens, AwakenedMaterialsAddTheSquaresOfTheirSteps)
{
    const auto with = [](int type, std::array<int, FusionSlots> steps) {
        Materials materials;
        std::ranges::transform(steps, materials.begin(),
                               [type](int step) { return OwnedArtifact{.type = type, .awaken = step}; });
        return materials;
    };
    // The first artifact is the one to be awakened and adds nothing itself; the others add 0 + 1 +
    // 4 + 9 = 14.
    EXPECT_EQ(AwakenRule.chanceOf(with(LegendarySword, {4, 0, 1, 2, 3})), Tables().GetAwaken_Porbability(4, 4) + 14);
    // Four times 25 on top of the table's chance would pass 100, where it is capped.
    EXPECT_EQ(AwakenRule.chanceOf(with(WornSword, {0, 5, 5, 5, 5})), 100);
    // An artifact already at step 5 has no chance at all, which is not the same as a chance of 0.
    EXPECT_EQ(AwakenRule.chanceOf(with(WornSword, {5, 0, 0, 0, 0})), std::nullopt);
    // In composing all five count, the first as well: 4 + 1 = 5.
    EXPECT_EQ(ComposeRule.chanceOf(with(WornSword, {2, 0, 0, 0, 1})), Tables().GetGrade_Porbability(0) + 5);
    // Nothing is above the legendary grade, so not even the highest steps give a chance.
    EXPECT_EQ(ComposeRule.chanceOf(with(LegendarySword, {5, 5, 5, 5, 5})), 0);
    EXPECT_EQ(Tables().GetArtifactGrade(ComposeRule.yieldOf({.type = WornSword}, true).type), 1);
}

TEST_F(HeroScreens, AComposedArtifactThatReusesAConsumedIdOutlastsTheLaunch)
{
    OpenComposingWithFive(LegendarySword);
    // With no chance to improve, the scroll is turned down before any question opens.
    m_Game.Run("give item 10 1\ntap Composing/WithScroll\ngone Window/Cancel 0");
    m_Game.Run("tap Composing/Fuse\ntap Window/Ok\nreads Window/Info same grade");
    const int type = Player().GetArtifactType(0);

    // The new artifact has id 0, which one of the consumed ones had. Removing the old one must not
    // take the new one along when the account is loaded again.
    m_Game.Run("away 1\nlogin");
    ASSERT_EQ(Player().GetArtifactCnt(), 1);
    EXPECT_EQ(Player().GetArtifactType(0), type);
    EXPECT_EQ(Player().GetArtifactGrade(0), 4);
    EXPECT_EQ(Player().GetArtifactEnchant(0), 0);
}

TEST_F(HeroScreens, AMissingScrollCostsNoArtifactAndARestartEndsTheEffect)
{
    OpenComposingWithFive(WornSword);
    // The player has no scroll, so confirming leads to a refusal and all five artifacts stay.
    m_Game.Run("tap Composing/WithScroll\ntap Window/Ok\ntap Window/Ok");
    EXPECT_EQ(Player().GetArtifactCnt(), FusionSlots);

    m_Game.Run("tap Tab1\ntap List/0\ntap List/1\ntap List/2\ntap List/3\ntap List/4");
    m_Game.Run("tap Awakening/Fuse\ntap Window/Ok");
    // Restarts in the middle of the effect; neither the workshop nor the result may turn up
    // afterwards.
    System().Restart();
    m_Game.Run("wait 5\ngone Workshop 0\ngone ArtifactResult 0");
}

struct Fusion {
    bool composes;
    bool withScroll;
    // -1 is the highest roll that succeeds, 0 the lowest that fails.
    int rollAboveChance;
    bool succeeds;
};

// Found by the test library through the type's namespace, so that a failing case is described in
// words instead of bytes.
void PrintTo(const Fusion& fusion, std::ostream* out)
{
    *out << (fusion.composes ? "composing" : "awakening") << (fusion.withScroll ? " with a scroll" : "") << ", rolling "
         << fusion.rollAboveChance << " above the chance";
}

class ArtifactFusion : public HeroScreens, public testing::WithParamInterface<Fusion> {};

TEST_P(ArtifactFusion, SucceedsOnlyWhenTheChanceIsAboveTheRoll)
{
    const Fusion& fusion = GetParam();
    const FusionRule& rule = fusion.composes ? ComposeRule : AwakenRule;
    const std::string panel = fusion.composes ? "Composing/" : "Awakening/";
    OpenComposingWithFive(WornSword);
    // The choice made for composing does not carry over, so the five are chosen again on the
    // awakening tab.
    if (!fusion.composes)
        m_Game.Run("tap Tab1\ntap List/0\ntap List/1\ntap List/2\ntap List/3\ntap List/4");
    Materials materials;
    for (int id = 0; id < FusionSlots; ++id)
        materials.at(id) = Player().GetArtifact(id);
    const OwnedArtifact first = materials.front();
    // The scroll adds ten points, and the sum stays within 100.
    const float chance = std::min(*rule.chanceOf(materials) + (fusion.withScroll ? 10.f : 0.f), 100.f);
    ASSERT_EQ(chance, std::floor(chance)) << "a whole chance tells a roll that equals it from one below";

    m_Game.Run("give item 10 1\ntap " + panel + (fusion.withScroll ? "WithScroll" : "Fuse"));
    // The battle behind the workshop stands still, so that nothing else draws from the dice before the roll.
    Time().SetScale(0);
    // Comes after everything else that might draw, right before the tap that rolls. The roll must
    // beat the chance strictly: at a chance of 30, 29 succeeds and 30 fails, which makes 30
    // winning rolls from 0 to 29.
    ScriptDice({Roll(static_cast<int>(chance) + fusion.rollAboveChance, CertainChance)});
    m_Game.Run("tap Window/Ok");

    // Five go in and one comes out, whether the fusion succeeds or not.
    ASSERT_EQ(Player().GetArtifactCnt(), 1);
    const OwnedArtifact yield = Player().GetArtifact(0);
    // A failed composing gives the old grade and a failed awakening the first artifact's old step;
    // neither loses more than the materials.
    if (fusion.composes)
        EXPECT_EQ(Tables().GetArtifactGrade(yield.type), fusion.succeeds ? 1 : 0);
    else
        EXPECT_EQ(yield.awaken, first.awaken + (fusion.succeeds ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    HeroScreens, ArtifactFusion,
    testing::Values(Fusion{.composes = false, .withScroll = false, .rollAboveChance = -1, .succeeds = true},
                    Fusion{.composes = false, .withScroll = false, .rollAboveChance = 0, .succeeds = false},
                    Fusion{.composes = true, .withScroll = true, .rollAboveChance = -1, .succeeds = true},
                    Fusion{.composes = true, .withScroll = true, .rollAboveChance = 0, .succeeds = false}));

TEST_F(HeroScreens, TheOfferingsDetailNamesTheServedTemplesNextDonation)
{
    Player().AddResource(ItemId::Offering, 1);
    Player().SetTemple(2);
    Player().AddResource(Tables().GetTempleResource(2), 12);
    // The expected text below names the price of step 1, so the donation must have reached that
    // grade.
    ASSERT_EQ(Player().GetTempleGrade(), 1);
    InventoryMgr::Instance()->Show();
    m_Game.Run("until Chosen/Info 0");
    EXPECT_EQ(playtest::Finger::Look("Chosen/Info").text,
              Format(Tables().GetItemDescription(ItemId::Offering), Tables().GetTempleStep(2, 1), 2));
    // A placeholder left in the text would show that the description was given too few values.
    EXPECT_THAT(playtest::Finger::Look("Chosen/Info").text, testing::Not(testing::HasSubstr("{")));
}

TEST_F(HeroScreens, TheFairyPaysWhenItsCycleHasRunItsFullLength)
{
    ASSERT_GE(Player().GetFairyLv(), 0);
    const double cycle = Player().GetFairyTime();  // whole seconds, so that every time below is exact
    ASSERT_EQ(cycle, std::trunc(cycle));
    // A 64th of a second has an exact binary form, so the three cases stand just short of the full
    // cycle, right on it and just past it, without rounding.
    for (const auto& [short_, paid] : {std::pair{1 / 64.0, false}, {0.0, true}, {-1 / 64.0, true}}) {
        const double now = SystemMgr::GetTimestamp();
        Player().SetFairyWorkTime(now - (cycle - short_));
        ASSERT_EQ(now - Player().GetFairyWorkTime(), cycle - short_);
        const double gold = Player().GetResource(ItemId::Gold);
        // Called directly instead of running a frame, which would move the clock past the time
        // just set.
        HeroAndFairyMgr::Instance()->Update();
        EXPECT_EQ(Player().GetResource(ItemId::Gold) - gold, paid ? Player().GetFairyReward() : 0)
            << short_ << " s short of the cycle";
        // A paid cycle starts from now and the overshoot is dropped; an unpaid one keeps its
        // start.
        EXPECT_EQ(Player().GetFairyWorkTime(), paid ? now : now - (cycle - short_)) << "a paid cycle starts anew";
    }
}

TEST_F(HeroScreens, OnlyTheFifthAwakeningIsPresentedAsASummon)
{
    ASSERT_GE(Tables().GetHeroMaxAwaken(Aldric), 5);
    // From 3 the hero reaches 4 and gets the awakening popup; from 4 it reaches 5 and gets the
    // summon effect instead.
    for (const auto& [from, summoned] : {std::pair{3, false}, {4, true}}) {
        Player().SetHero(Aldric, {.lv = 0, .grade = 0, .awaken = from});
        Player().AddResource(Tables().GetAwakenItem(Aldric), Player().GetHeroAwakenCost(Aldric));
        HeroInfoMgr::Instance()->Show(Aldric);
        m_Game.Run("tap Window/Awaken\ntap Window/Ok");
        EXPECT_EQ(Player().GetHeroAwaken(Aldric), from + 1);
        EXPECT_EQ(SummonEffectMgr::Instance()->GetIsVisible(), summoned) << "awakened to " << from + 1;
        EXPECT_EQ(HeroAwakeEffectMgr::Instance()->IsOpen(), !summoned) << "awakened to " << from + 1;
        PopupMgr::Instance()->ClearPopup();
        // Lets the presentation run out, so that the second round does not see the first one's
        // effect.
        m_Game.Run("wait 10");
    }
}

TEST_F(HeroScreens, WearingBeyondTheUsableRowsIsRefusedAndSaysWhetherMoreWillOpen)
{
    // One row is open from the start and every fifth rebirth adds one, up to five: 19 rebirths
    // give 4, 20 give 5. Being full at five is answered differently, since no more will open.
    const struct {
        int rebirths, worn;
        std::string answer;
    } cases[] = {
        {5, 2, "Every fifth rebirth opens another place."},  // two rows
        {19, 4, "Every fifth rebirth opens another place."},
        {20, 5, "You are wearing five artifacts already."},
        {20, 4, "You are now wearing the artifact."},
    };
    // Six, so that one is left to put on even when five are worn.
    m_Game.Run("give artifact 0\ngive artifact 0\ngive artifact 0\ngive artifact 0\ngive artifact 0\ngive "
               "artifact 0");
    for (const auto& each : cases) {
        Player().SetResurrection(each.rebirths);
        // Sets every artifact anew, because the rounds share one account.
        for (int position = 0; position < Player().GetArtifactCnt(); ++position)
            Player().SetArtifactEquip(Player().GetArtifactIDX(position), position < each.worn ? 1 : 0);
        InventoryMgr::Instance()->Show();
        // Goes down the list until the button offers "Wear", which is the first artifact not worn
        // yet.
        for (int row = 0; playtest::Finger::Look("Chosen/Use").text != "Wear"; ++row)
            m_Game.Run(fmt::format("tap Inventory/Popup/Window/List/{}", row));
        m_Game.Run("tap Chosen/Use\ntap Confirm/Popup/Window/Ok\nwait 0.2");
        EXPECT_THAT(playtest::Finger::Look("Message/Popup/Window/Plain/Info").text, testing::HasSubstr(each.answer))
            << each.worn << " worn after " << each.rebirths << " rebirths";
        // Only the accepted case may raise the count; a refusal must leave it alone.
        EXPECT_EQ(Player().GetArtifactEquipCnt(), each.worn + (each.answer.starts_with("You are now") ? 1 : 0));
        PopupMgr::Instance()->ClearPopup();
    }
}

TEST_F(HeroScreens, AnEmptyPartyIsSavedOnlyForTheStage)
{
    for (const auto& [party, saved] :
         {std::pair{PartyKind::Normal, true}, {PartyKind::Colosseum, false}, {PartyKind::Tower, false}}) {
        Player().SetParty(party, EmptySlots);
        HeroListMgr::Instance()->Show(party);
        // The wait gives a saved editor time to close, so one still open afterwards was refused.
        m_Game.Run("until Editor/Ok\ntap Editor/Ok\nwait 3");
        EXPECT_EQ(HeroListMgr::Instance()->IsOpen(), !saved) << static_cast<int>(party);
        PopupMgr::Instance()->ClearPopup();
    }
    // The battle behind the screens took the empty party over from the first round.
    EXPECT_EQ(Units().GetHeroListCnt(), 0) << "the stage goes on without a party";
}

}  // namespace
}  // namespace game
