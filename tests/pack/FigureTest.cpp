/*
 * Builds figures and their clips from recipe text and checks the poses, the messages for faulty
 * recipes and the room that bosses leave for a hero. Most tests make a Performance, which parses
 * Basics together with the test's own recipe, animates the first figure and keeps one clip. They
 * then read poses by frame index, which the clip's times and its joint tracks share. The last test
 * reads the game's recipes from disk instead, relative to the working directory.
 */
#include "pack/figures/Cast.h"

#include "pack/Context.h"
#include "pack/mesh/Recipe.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pack {
namespace {

// Mirror gives the doll a left arm and hand as well. The clips with only a length are there
// because a motion without them is refused, as the case of the missing Idle below shows.
constexpr std::string_view Basics = R"(
    part Doll { joint ArmR at=1,0,0 mirror { joint HandR at=1,0,0 { box } } }
    motion Base {
        pose Strike Root.at=0,0,1 ArmR=-90,0,0
        clip Attack length=2 { key .2; key .5 fast blow Strike }
        clip Walk length=.5 { sway Root.at=0,1,0 rate=3.3 lag=.1 }
        clip Idle length=1; clip Ready length=1; clip Skill1 length=1; clip Skill2 length=1; clip Dead length=1
    }
)";

Cast CastOf(const std::string& recipe)
{
    // Basics is parsed under a name of its own, so that a fault in the test's recipe is reported
    // as "test" with lines counted from 1.
    std::vector<Statement> statements = ParseRecipe(Basics, "basics");
    std::ranges::move(ParseRecipe(recipe, "test"), std::back_inserter(statements));
    return Cast{statements};
}

// The one figure of a recipe, in one of its clips.
struct Performance {
    Performance(const std::string& recipe, std::string_view clipName, float hitDelay = 0.5F) : cast(CastOf(recipe))
    {
        const std::vector<Clip> clips = cast.Animate(cast.Figures().at(0), hitDelay);
        // The result of the search is used unchecked, so clipName must be a clip of the figure's
        // motion.
        clip = *std::ranges::find(clips, clipName, &Clip::name);
    }

    const std::vector<JointPose>& Track(std::string_view joint) const
    {
        return clip.tracks.at(cast.Figures().at(0).mesh.FindJoint(joint).value());
    }

    // Index of the frame where the root is furthest along z, the first of them on a tie. Strike is
    // the only pose in Basics that moves the root that way, so in Attack this is the blow.
    std::size_t FurthestForward() const
    {
        const std::vector<JointPose>& root = Track("Root");
        return std::ranges::max_element(root, {}, [](const JointPose& pose) { return pose.offset.z; }) - root.begin();
    }

    Cast cast;
    Clip clip;
};

// Zero for equal rotations. The absolute value is needed because a quaternion and its negative are
// the same rotation. The limit of 0.00001 used below allows about half a degree.
float Apart(const glm::quat& rotation, const glm::vec3& degrees)
{
    return 1 - std::abs(glm::dot(rotation, engine::FromEuler(degrees)));
}

// The hit delay is a share of the clip's length: 0.21 puts the blow at 0.42 of 2, although its key
// is written at .5. The clip must neither grow nor get its times out of order for that.
TEST(Figures, TheBlowLandsInFullAtTheHitDelay)
{
    for (const float hitDelay : {0.21F, 0.5F, 0.77F}) {
        const Performance attack{"monster 0 Giant motion=Base size=3 { Doll }", "Attack", hitDelay};

        EXPECT_NEAR(attack.clip.times[attack.FurthestForward()], 2 * hitDelay, 0.0001F);
        // Strike moves the root by 1, and the figure's size of 3 scales that too.
        EXPECT_FLOAT_EQ(attack.Track("Root")[attack.FurthestForward()].offset.z, 3);
        EXPECT_FLOAT_EQ(attack.clip.times.back(), 2);
        EXPECT_TRUE(std::ranges::is_sorted(attack.clip.times));
    }
}

TEST(Figures, AMotionChangesThePosesOfTheClipsItInherits)
{
    const Performance attack{R"(
        motion Axe like=Base { aim HandR; pose Strike Arm*=10,20,30 HandR=45,0,0 }
        hero 0 Chopper motion=Axe { Doll })",
                             "Attack"};
    const auto atBlow = [&](std::string_view joint) { return attack.Track(joint)[attack.FurthestForward()]; };

    // Axe says nothing of the root in Strike, so Base's value stays. Arm* sets both arms, the left
    // one with its turns about y and z reversed.
    EXPECT_FLOAT_EQ(atBlow("Root").offset.z, 1);
    EXPECT_LT(Apart(atBlow("ArmL").rotation, {10, -20, -30}), 0.00001F);
    // An aimed joint's angles are those of the whole chain, so the hand has to make up for the
    // turn of the arm above it.
    EXPECT_LT(Apart(atBlow("ArmR").rotation * atBlow("HandR").rotation, {45, 0, 0}), 0.00001F);
}

TEST(Figures, ASwayLoopsWhateverItsRate)
{
    const Performance walk{"hero 0 Walker motion=Base { Doll }", "Walk"};
    const std::vector<JointPose>& root = walk.Track("Root");

    // A root that never moved would pass the next check, so this one first makes sure that it
    // sways. The rate of 3.3 is no whole number of swings.
    EXPECT_LT(root.front().offset.y, -0.5F);
    EXPECT_NEAR(root.front().offset.y, root.back().offset.y, 0.0001F);
}

TEST(Figures, FaultsNameTheFileAndTheLine)
{
    const std::string hero = "hero 0 A motion=M { Doll }\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {hero, "1: unknown motion 'M'"},
        {hero + hero, "2: row 0 already has a figure"},
        {hero + "motion M", "2: the motion 'M' has no clip 'Idle'"},
        {hero + "motion M like=M", "2: this motion is like itself"},
        {hero + "motion M like=Base { stance Haed=1 }", "2: no figure has a joint 'Haed'"},
        {hero + "motion M like=Base { clip Idle length=1 { key .5 Nap } }", "2: the motion 'M' has no pose 'Nap'"},
        {hero + "motion M like=Base { clip Idle length=1 { key .5; key .4 } }", "2: the times of keys must rise"},
        {hero + "motion M like=Base { clip Attack length=1 { key .5 } }", "2: a key inside this clip must be marked"},
        {"hero 0 A motion=Base { Doll material=glow }", "1: a figure is all toon"},
    };
    // Some faults may show only when the clips are made, so a whole Performance is built and not
    // just a Cast.
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Performance(fault.first, "Idle"); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("test:" + fault.second)));
    }
}

// A hero who strikes a boss stands .6 from where it stands, on the side the party comes from or at its flank up to a
// quarter turn round; his body, of the heroes' usual radius, must stand beside the boss's and not within it.
TEST(Figures, AHeroStrikingABossFromItsFrontOrFlankStandsOutsideItsBody)
{
    constexpr float Reach = 0.6F;
    constexpr float HeroRadius = 0.2F;
    constexpr float BossScale = 2;  // bosses are built at more than twice a hero's size
    constexpr int WidestTurn = 90;
    constexpr int Step = 5;
    const Cast cast{ReadRecipes(Context(".", ""), FigureRecipes)};
    float heroHeight = 0;
    for (const Figure& figure : cast.Figures())
        if (figure.role == Role::Hero)
            heroHeight = std::max(heroHeight, figure.mesh.Measure().max.y);
    // Only what is lower than the tallest hero is measured below, so a height of 0 would let
    // bosses pass almost unmeasured.
    ASSERT_GT(heroHeight, 0);
    int bosses = 0;
    for (const Figure& figure : cast.Figures()) {
        if (figure.role != Role::Monster || figure.scale <= BossScale)
            continue;
        ++bosses;
        for (int turn = -WidestTurn; turn <= WidestTurn; turn += Step) {
            const float angle = glm::radians(static_cast<float>(turn));
            // Turn 0 puts the hero straight ahead at z = .6, and 90 at x = .6.
            const glm::vec2 hero = Reach * glm::vec2(std::sin(angle), std::cos(angle));
            // Parts of the boss above the tallest hero's head may reach over him, so they are left
            // out.
            float nearest = std::numeric_limits<float>::max();
            for (const Vertex& vertex : figure.mesh.vertices)
                if (vertex.position.y < heroHeight)
                    nearest = std::min(nearest, glm::distance(hero, glm::vec2(vertex.position.x, vertex.position.z)));
            EXPECT_GE(nearest, HeroRadius) << figure.name << " reaches into a hero " << turn << " degrees round";
        }
    }
    EXPECT_GT(bosses, 0);
}

}  // namespace
}  // namespace pack
