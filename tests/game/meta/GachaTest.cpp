/*
 * Plays the reveal of drawn rewards along its timeline: an intro, the cards one after another, a
 * summoning ahead of a hero's card, and the Ok button at the end. Results are handed straight to
 * GachaEffectMgr, so no draw is bought and the outcome is fixed. Timings are held between a check
 * that something is still absent and one that it appears soon after. Other tests cover what ends
 * the reveal or has to wait for it, and the list of odds.
 */
#include "engine/scene/Animator.h"
#include "engine/ui/Inspector.h"
#include "game/meta/MetaFixture.h"
#include "game/meta/gacha/GachaEffectMgr.h"
#include "game/meta/gacha/GachaPercentMgr.h"
#include "game/meta/gacha/SummonEffectMgr.h"
#include "game/player/LvUPEffectMgr.h"

namespace game {
namespace {

using Gacha = MetaTest;

constexpr int EpicHero = 14;

bool Summoning()
{
    return SummonEffectMgr::Instance()->GetIsVisible();
}

TEST_F(Gacha, TheLastResultComesFirstAndAHeroIsSummonedBeforeItsCard)
{
    // The list is revealed from its back: the artifact takes Card9, then the hero is summoned and
    // takes Card10. The third field marks the hero as a duplicate, which is why shards are read
    // below.
    GachaEffectMgr::Instance()->Show({{RewardType::Hero, EpicHero, true}, {RewardType::Artifact, 4}});
    // A zero-second gone followed by an until brackets a moment: Card9 must be absent after two
    // seconds and present before three.
    Run("wait 2\ngone Card9 0\nuntil Card9 1");
    Run("until Summon 2\nwait 3.8\ngone Arrival 0\nuntil Arrival 0.5\nreads Duplicate 25 shards");
    EXPECT_TRUE(Shows("Stars/Star2"));
    EXPECT_FALSE(Shows("Stars/Star3"));
    EXPECT_FALSE(Shows("Card10"));

    Run("wait 4.3");
    EXPECT_TRUE(Summoning()) << "the skill, and then three seconds";
    Run("until Card10 1\nwait 2.5\ngone Gacha/Ok 0\nuntil Gacha/Ok 1\ntap Gacha/Ok\ngone Gacha 0");
}

TEST_F(Gacha, APauseStopsTheSummoningButTapsStillEndIt)
{
    Time().SetScale(0);
    SummonEffectMgr::Instance()->Show(EpicHero, SummonKind::FullyAwakened);
    // With the time scale at 0, ten seconds bring no arrival. The first tap jumps to the stars,
    // and as ten more seconds do not close the summoning either, it takes a second tap to end it.
    Run("wait 10\ngone Arrival 0\ntap Summon/Backdrop\nuntil Stars/Star5 0.2\nwait 10");
    EXPECT_TRUE(Summoning());
    Run("tap Summon/Backdrop\nwait 0.1");
    EXPECT_FALSE(Summoning());
}

TEST_F(Gacha, ARestartTakesTheRevealAway)
{
    GachaEffectMgr::Instance()->Show({{RewardType::Hero, EpicHero}});
    Run("until Summon 5");
    System().Restart();
    Run("wait 0.1\ngone Summon 0\ngone Gacha 0");
}

TEST_F(Gacha, ARevealThatIsCutShortTakesItsSummoningAlong)
{
    GachaEffectMgr::Instance()->Show({{RewardType::Hero, EpicHero}});
    Run("until Summon 5");
    // No wait follows, so Close itself has to end the summoning rather than leave it to a later
    // frame.
    GachaEffectMgr::Instance()->Close();
    EXPECT_FALSE(Summoning());
}

// However the two meet, the celebration of a level stands neither over a hero nor between two of them.
TEST_F(Gacha, ALevelGainedAroundTheHeroesIsCelebratedOnceTheyAreSeen)
{
    const auto celebrating = [] { return LvUPEffectMgr::Instance()->IsOpen(); };
    const int before = Player().GetLv();
    Player().AddEXP(Player().GetNeedExp());
    ASSERT_TRUE(celebrating());

    GachaEffectMgr::Instance()->Show({{RewardType::Hero, EpicHero}, {RewardType::Hero, EpicHero, true}});
    Run("wait 0.1");
    EXPECT_FALSE(celebrating()) << "gives way to the draw";
    Run("until Summon 5");
    Player().AddEXP(Player().GetNeedExp());
    // The half second falls after the first hero's summoning has gone and before the second one
    // starts, where a check of the summoning alone would let the celebration through.
    Run("gone Summon 15\nwait 0.5");
    EXPECT_FALSE(celebrating()) << "between two heroes";
    Run("until Summon 5\ngone Summon 15\nuntil Gacha/Ok 5");
    EXPECT_FALSE(celebrating());

    Run("tap Gacha/Ok\nwait 0.1\nreads Window/Level/After " + std::to_string(before + 3));
    EXPECT_TRUE(celebrating());
    // Together with the 0.1 above, the window has now stood for 4.9 seconds, and it gets 0.5 more
    // to disappear.
    Run("wait 4.8");
    EXPECT_TRUE(celebrating()) << "for its whole five seconds";
    Run("gone LevelUp/Countdown 0.5");

    // A summon of its own, from a hero's pieces, is waited for too.
    SummonEffectMgr::Instance()->Show(EpicHero, SummonKind::New);
    Player().AddEXP(Player().GetNeedExp());
    Run("wait 1");
    EXPECT_FALSE(celebrating());
    Run("gone Summon 15\nwait 0.1");
    EXPECT_TRUE(celebrating());
}

TEST_F(Gacha, OnlyAGreatDrawOfHeroesListsTheOddsOfItsLastOne)
{
    const auto linesFor = [](int kind, int draws) {
        GachaPercentMgr::Instance()->Show(kind, draws);
        return std::ssize(GachaPercentMgr::Instance()->GetLines());
    };
    // Each table listed adds one line beyond its entries. Eleven draws of kind 1 list tables 1 and
    // 2, hence the 2; eleven of kind 3 list their own table alone, so the number of draws is not
    // enough by itself.
    EXPECT_EQ(linesFor(1, 11), 2 + Tables().GetGachaCnt(1) + Tables().GetGachaCnt(2));
    EXPECT_EQ(linesFor(3, 11), 1 + Tables().GetGachaCnt(3));
    EXPECT_EQ(linesFor(0, 1), 1 + Tables().GetGachaCnt(0));
}

// An intro that plays on is cut off after five seconds.
TEST_F(Gacha, TheIntroLastsAtMostFiveSeconds)
{
    GachaEffectMgr::Instance()->Show({{RewardType::Artifact, 4}});
    std::vector<Animator*> intro;
    for (const char* part : {"Gacha/MagicCircle", "Gacha/Goddess"})
        intro.push_back(ui::FindWidgets(part).at(0).widget->GetNode().Get<Animator>());
    // Play is called again before each step of a sixtieth of a second, so the animations do not
    // run out and only the time limit can end the intro. Card10 must be absent after about 4.8
    // seconds and present after 5.2.
    for (double played = 0; played < 4.8; played += 1 / 60.0) {
        for (Animator* animator : intro)
            animator->Play("Playing");
        Run("wait 0.0167");
    }
    EXPECT_FALSE(Shows("Card10"));
    for (double played = 0; played < 0.4; played += 1 / 60.0) {
        for (Animator* animator : intro)
            animator->Play("Playing");
        Run("wait 0.0167");
    }
    EXPECT_TRUE(Shows("Card10"));
}

// A tap cuts the intro short and no more: each result still waits its second, where the skip button shows all.
TEST_F(Gacha, ATapEndsTheIntroAndTheSkipButtonEverything)
{
    const std::vector<GachaResult> two{{RewardType::Artifact, 4}, {RewardType::Artifact, 3}};
    GachaEffectMgr::Instance()->Show(two);
    Run("wait 0.3\ntap Gacha/Backdrop\nwait 0.1");
    EXPECT_TRUE(Shows("Card9"));
    EXPECT_FALSE(Shows("Card10"));
    // Counted from the tap, 0.1 + 0.8 makes 0.9 seconds without Card10, which then has 0.3 left to
    // appear.
    Run("wait 0.8");
    EXPECT_FALSE(Shows("Card10"));
    // The Ok button is held back in the same way, to about three seconds after the last card.
    Run("until Card10 0.3\nwait 2.8");
    EXPECT_FALSE(Shows("Gacha/Ok"));
    Run("until Gacha/Ok 0.4\ntap Gacha/Ok");

    GachaEffectMgr::Instance()->Show(two);
    Run("wait 0.3\ntap Gacha/Skip\nwait 0.1");
    EXPECT_TRUE(Shows("Card10"));
    EXPECT_TRUE(Shows("Gacha/Ok"));
}

}  // namespace
}  // namespace game
