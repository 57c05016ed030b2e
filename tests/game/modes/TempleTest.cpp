/*
 * Exercises temple donations through the fixture's direct Donate call, scripted taps on the scene,
 * and account checks after a fresh login. The constructor sets up heroes and items, so the order
 * of donations decides when the shared prize appears: temples 1 to 3 go first and temple 0
 * completes the set.
 */
#include "game/core/ItemId.h"
#include "game/modes/ChallengeFixture.h"
#include "game/modes/temple/TempleRules.h"

namespace game {
namespace {

struct Temple : ChallengeFixture {
    // Every temple is one donation short of the top, and the player can afford all four.
    Temple()
    {
        // TempleHero(3).id is left out of the run and hero 14 takes its place, so the player does
        // not already own it.
        for (int hero = 38; hero <= 47; ++hero)
            Player().AddHero(hero == TempleHero(3).id ? 14 : hero, HeroLog::Gacha);
        Play("give item 14 35\n give item 15 35\n give item 16 35\n give item 17 35\n give item 13 600");
    }

    void DonateByTaps(const std::string& temple)
    {
        Play("tap StageUI/Temple\n until Backdrop/Skip\n wait 0.5\n tap Backdrop/Skip\n wait 1\n tap " + temple +
             "\n wait 0.5\n tap Actions/Donate\n tap Window/Ok\n tap Window/Ok\n wait 0.5");
    }
};

TEST_F(Temple, ThePrizesAreKeptByAPlayerWhoLeavesDuringTheStory)
{
    for (const int temple : {1, 2, 3}) {
        ASSERT_TRUE(Donate(temple));
        EXPECT_EQ(Player().GetArtifactCnt(), 0);
    }
    DonateByTaps("Temple0");
    // Leaving straight after the last donation, before any story page is read, shows that the
    // prizes do not depend on finishing the story.
    Play("away 1\n login");

    for (const int hero : {29, 18, 19})
        EXPECT_TRUE(Player().HasHero(hero));
    ASSERT_EQ(Player().GetArtifactCnt(), 1);
    EXPECT_EQ(Player().GetArtifacts()[0].type, 139);
    EXPECT_EQ(Player().GetResource(ItemId::Offering), 0);
}

TEST_F(Temple, TheLastDonationTellsBothStoriesAndGrantsOnce)
{
    for (const int temple : {1, 2, 3})
        Donate(temple);
    DonateByTaps("Temple0");
    Play(R"(reads Box/Page Such devotion
            tap TempleText/Box
            tap Window/Ok
            reads Box/Page All four temples
            tap TempleText/Box
            tap Window/Ok
            tap Actions/Donate
            expect /popups [])");

    EXPECT_EQ(Player().GetHeroAwakenItem(29), 0) << "a second grant would have become shards";
    EXPECT_EQ(Player().GetArtifactCnt(), 1);
}

TEST_F(Temple, ServingATempleOrDonatingRestartsTheTempleSkillsCooldown)
{
    // Moves the device clock on by a minute and reports whether the cooldown is over; without
    // this, a reading near 1 would not prove a restart.
    const auto cooled = [this] {
        driver.GetRig().GetDevice().now += 60;
        return Player().GetTempleCoolPer() <= 0;
    };
    ASSERT_TRUE(cooled());
    Play("tap StageUI/Temple\n until Backdrop/Skip\n wait 0.5\n tap Backdrop/Skip\n wait 1\n tap Temple2\n wait 0.5\n"
         "tap Actions/Select");
    EXPECT_EQ(Player().GetTemple(), 2);
    EXPECT_NEAR(Player().GetTempleCoolPer(), 1, 0.01);

    ASSERT_TRUE(cooled());
    ASSERT_TRUE(Donate(1));
    EXPECT_NEAR(Player().GetTempleCoolPer(), 1, 0.01);
}

TEST_F(Temple, ADonationThatCannotBePaidAddsNothing)
{
    // Of the 600 offerings 149 remain, too few for one donation, so the grade stays at 4.
    Player().UseResource(ItemId::Offering, 451);

    EXPECT_FALSE(Donate(0));
    EXPECT_EQ(Player().GetTempleGrade(0), 4);
    EXPECT_FALSE(Player().HasHero(29));
}

}  // namespace
}  // namespace game
