/*
 * Walks agents over the navigation surface of a real episode and checks where they arrive, how
 * long they take and how far apart they keep. A test adds agents, gives them destinations and runs
 * frames until nobody walks, often measuring distances after each frame. `NavAgent::All()`
 * supplies the agents to wait for, so one that never arrives shows up as a wait of a minute. The
 * last test gives damaged bytes to the surface's reader directly.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/NavAgent.h"
#include "engine/scene/NavSurface.h"

namespace engine {
namespace {

constexpr float ZoneSpacing = 9.15f;

// Agents in the first forest, whose nine clearings are joined by narrow paths.
class NavAgentTest : public testing::Test {
protected:
    // The game is a member and so is complete before this body runs. The forest is in place before
    // a test adds an agent.
    NavAgentTest() { Instantiate("Prefab/episode/episode0", m_Game.Root()); }

    NavAgent& AddAgent(Vec3 position, NavAgent::Settings settings = {})
    {
        Node& node = m_Game.Root().AddChild("Unit");
        node.SetPosition(position);
        return node.Add<NavAgent>(settings);
    }

    // The seconds until nobody walks; a minute if somebody never stops.
    double WaitForAll(const std::function<void()>& everyFrame = [] {})
    {
        const double start = Time().Now();
        while (std::ranges::any_of(NavAgent::All(), &NavAgent::IsWalking) && Time().Now() - start < 60) {
            m_Game.RunFrames(1);
            // Called after the frame, so it sees the new positions. A failed `ASSERT` inside it
            // leaves only the callback, and the walk goes on.
            everyFrame();
        }
        return Time().Now() - start;
    }

    static float Apart(const NavAgent& a, const NavAgent& b)
    {
        return glm::distance(a.GetNode().Position(), b.GetNode().Position());
    }

    HeadlessEngine m_Game;
};

TEST_F(NavAgentTest, WalksAtItsSpeedFacingItsWayAndStopsShortIfAsked)
{
    NavAgent& agent = AddAgent({0, 0, 0}, {.speed = 2, .stoppingDistance = 0.5f});
    agent.SetDestination({ZoneSpacing, 0, 0});

    // The way is 9.15 - 0.5 = 8.65 long, which takes 4.325 s at speed 2.
    EXPECT_NEAR(WaitForAll(), (ZoneSpacing - 0.5) / 2, 0.1);
    EXPECT_NEAR(agent.GetNode().Position().x, ZoneSpacing - 0.5, 0.05);
    EXPECT_GT(agent.GetNode().Forward().x, 0.95f);
}

TEST_F(NavAgentTest, GoesRoundTheTreesAndGetsAsNearAsItCanToAPointAmongThem)
{
    NavAgent& agent = AddAgent({0, 0, 0}, {.speed = 1});
    const Vec3 diagonal(ZoneSpacing, 0, ZoneSpacing);
    // The middle of the straight line, at (4.575, 0, 4.575). Keeping more than 1 away from it
    // proves a detour.
    const Vec3 thicket = diagonal / 2.0f;
    agent.SetDestination(diagonal);
    WaitForAll([&] { ASSERT_GT(glm::distance(agent.GetNode().Position(), thicket), 1); });
    EXPECT_THAT(agent.GetNode().Position(), IsAt(diagonal));

    for (const Vec3 unreachable : {thicket, Vec3(500, 0, 0)}) {
        agent.SetDestination(unreachable);
        // Read before any frame runs: the agent already names the nearest place it can reach
        // instead of the point it was given.
        const Vec3 promised = agent.Destination();
        EXPECT_GT(glm::distance(promised, unreachable), 1);
        WaitForAll();
        EXPECT_THAT(agent.GetNode().Position(), IsAt(promised));
    }
}

TEST_F(NavAgentTest, EveryWalkOfACrowdArrivesAtAnyGameSpeed)
{
    // All twelve start on the same spot, so the first round also has to untangle them.
    for (int i = 0; i < 12; ++i)
        AddAgent({0, 0, 0});
    for (int round = 0; round < 60; ++round) {
        // The scale goes through 1, 5 and 9. At a high scale a frame covers more game time, so an
        // agent can take longer steps.
        Time().SetScale(static_cast<float>(1 + round % 3 * 4));
        const auto anywhere = [] { return Vec3(Dice().Range(-13.0f, 13.0f), 0, Dice().Range(-13.0f, 13.0f)); };
        const Vec3 meeting = anywhere();
        // In even rounds all want the same point, which only one can have; in odd rounds each gets
        // its own.
        for (NavAgent* agent : NavAgent::All())
            agent->SetDestination(round % 2 == 0 ? meeting : anywhere());
        ASSERT_LT(WaitForAll(), 25) << "round " << round;
    }
}

TEST_F(NavAgentTest, StepsRoundOneWhoStandsAndNobodyEndsInsideAnother)
{
    NavAgent& standing = AddAgent({0, 0, 0});
    NavAgent& walker = AddAgent({-1.5f, 0, 0});
    walker.SetDestination({1.5f, 0, 0});
    WaitForAll([&] { ASSERT_GT(Apart(walker, standing), 0.28f); });
    // Compared exactly: the walker must not push the one who stands, not even a little.
    EXPECT_EQ(standing.GetNode().Position(), Vec3(0));

    walker.SetDestination({0, 0, 0});
    WaitForAll();
    m_Game.Run(1);
    EXPECT_GT(Apart(walker, standing), 0.35f);
    // The spot is taken, so the walker settles beside it and its destination becomes the place
    // where it stands.
    EXPECT_EQ(walker.Destination(), walker.GetNode().Position());
}

TEST_F(NavAgentTest, ABandKeepsItsSpacingAndOthersOnlyTheirRadii)
{
    const NavAgent::Settings member{.radius = 0.2f, .band = 1, .spacing = 0.7f};
    NavAgent& one = AddAgent({0, 0, 0}, member);
    NavAgent& two = AddAgent({0.3f, 0, 0}, member);
    NavAgent& stranger = AddAgent({0, 0, 0.3f});
    // Nobody has a destination, yet agents that start 0.3 apart move away from each other: the two
    // members to about 0.7, the stranger to about 0.4 from the first.
    m_Game.Run(3);
    EXPECT_GT(Apart(one, two), 0.65f);
    EXPECT_LT(Apart(one, two), 0.75f);
    EXPECT_GT(Apart(one, stranger), 0.35f);
    EXPECT_LT(Apart(one, stranger), 0.45f);

    // A member walking past another goes round it at the band's spacing.
    two.SetDestination({0.2f, 0, 2});
    WaitForAll();
    two.SetDestination({0.2f, 0, -2});
    WaitForAll([&] { ASSERT_GT(Apart(one, two), 0.45f); });
}

// A party walks a whole zone to places that put each member on the other side of another. Walking side by side
// costs them little patience, so they keep apart to the end and not only for the first seconds.
TEST_F(NavAgentTest, ABandThatChangesSidesOnALongWalkKeepsApartAllTheWay)
{
    const NavAgent::Settings member{.radius = 0.25f, .band = 1, .spacing = 0.75f};
    std::vector<std::pair<NavAgent*, Vec3>> party;
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1)}) {
        // Neighbours start 0.74 apart, just under the spacing of 0.75.
        const Vec3 start = corner * 0.37f;
        // Mirrors the square in x and z: the member from (-0.37, -0.37) goes to (9.52, 0.37), so
        // each must change places with the one diagonally opposite.
        party.emplace_back(&AddAgent(start, member), Vec3(ZoneSpacing - start.x, 0, -start.z));
    }
    for (auto& [agent, goal] : party)
        agent->SetDestination(goal);

    float closest = 10;
    WaitForAll([&] {
        for (auto& [one, oneGoal] : party)
            for (auto& [two, twoGoal] : party) {
                // A pair is left out as soon as one of them is within 1 of its goal, where the
                // members have to cross over.
                const bool arriving = glm::distance(one->GetNode().Position(), oneGoal) < 1 ||
                                      glm::distance(two->GetNode().Position(), twoGoal) < 1;
                if (one != two && !arriving)
                    closest = std::min(closest, Apart(*one, *two));
            }
    });
    EXPECT_GT(closest, 0.35f);
    for (auto& [agent, goal] : party)
        EXPECT_THAT(agent->GetNode().Position(), IsAt(goal));
}

TEST_F(NavAgentTest, CanBePutElsewhereStoppedAndSwitchedOff)
{
    NavAgent& agent = AddAgent({0, 0, 0});
    Node& node = agent.GetNode();
    agent.SetDestination({ZoneSpacing, 0, 0});
    node.SetPosition({ZoneSpacing, 0, 1});
    // The node was moved to 1 from its goal. Arriving within 0.5 s shows that the walk goes on
    // from the new place, not along the old way.
    EXPECT_LT(WaitForAll(), 0.5);

    agent.SetDestination({0, 0, 0});
    m_Game.Run(0.5);
    const Vec3 halted = node.Position();
    // Sending an agent to where it stands is how it is stopped.
    agent.SetDestination(halted);
    m_Game.Run(0.5);
    agent.SetEnabled(false);
    // A destination given while the agent is off is dropped, not kept for when it is on again.
    agent.SetDestination({0, 0, 0});
    agent.SetEnabled(true);
    m_Game.Run(0.5);
    EXPECT_EQ(node.Position(), halted);
}

TEST(NavSurfaceTest, RefusesAFileThatIsCutShortOrForeign)
{
    const std::string whole = ReadFile(PackageFolder() + "/Models/episode/episode0.nav").value();
    // One cut falls near the start and one in the middle, so a beginning that reads well is not
    // enough.
    for (const std::string& bytes : {whole.substr(0, 10), whole.substr(0, whole.size() / 2), std::string(500, 'x')})
        EXPECT_THROW(NavSurface(bytes, "t.nav"), ContentError);
}

}  // namespace
}  // namespace engine
