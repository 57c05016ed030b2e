#include "engine/runtime/HeadlessEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Probe : Component {
    explicit Probe(std::vector<std::string>& target) : log(target) {}

    void Awake() override { log.emplace_back("awake"); }
    void OnEnable() override { log.emplace_back("enable"); }
    void Start() override { log.emplace_back("start"); }
    void OnDisable() override { log.emplace_back("disable"); }
    void OnDestroy() override { log.emplace_back("destroy"); }
    void Hear() { log.emplace_back("heard"); }

    std::vector<std::string>& log;
};

struct Ticker : Component {
    int steps = 0;
    int frames = 0;
    Callback onUpdate = [] {};

private:
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames, onUpdate(); }
};

struct Recording {
    std::vector<std::string> log;
};

struct Nodes : testing::Test, Recording, HeadlessEngine {
    using HeadlessEngine::Run;
};

TEST_F(Nodes, AComponentStartsOnlyOnceItsAncestorsAreActive)
{
    Node& parent = Root().AddChild("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Probe>(log);
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("awake"));

    for (const bool active : {true, false, true}) {
        parent.SetActive(active);
        RunFrames(1);
    }
    parent.Destroy();
    EXPECT_THAT(log, ElementsAre("awake", "enable", "start", "disable", "enable", "disable", "destroy"));
}

TEST_F(Nodes, NothingReachesADestroyedComponent)
{
    Node& node = Root().AddChild("Doomed");
    const Handle<Probe> probe = node.AddChild("Child").Add<Probe>(log);
    Signal<> signal;
    Listen(signal, probe.Get(), &Probe::Hear);
    const Callback guarded = probe->Guarded(&Probe::Hear);
    probe->AddHandler("Hear", &Probe::Hear);
    const auto callEveryWay = [&, &child = probe->GetNode()] {
        log.clear();
        signal.emit();
        guarded();
        child.Send("Hear");
    };

    callEveryWay();
    EXPECT_THAT(log, ElementsAre("heard", "heard", "heard"));
    node.Destroy();
    callEveryWay();
    EXPECT_THAT(log, ElementsAre());
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Hear(), std::logic_error);
}

TEST_F(Nodes, AnUpdateMayDestroyItselfAndThoseAfterIt)
{
    Node& node = Root().AddChild("Both");
    auto& first = node.Add<Ticker>();
    node.Add<Ticker>().onUpdate = [&] { log.emplace_back("second"); };
    first.onUpdate = [&] { node.Destroy(); };
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Nodes, AStallIsNotCaughtUpWith)
{
    const auto& ticker = Root().Add<Ticker>();
    Run(1.01);
    EXPECT_EQ(ticker.steps, 50);
    engine.Frame(3600);
    EXPECT_EQ(ticker.steps, 55);
    EXPECT_GT(Time().RealNow(), 3600);
}

TEST_F(Nodes, AChildFollowsItsParentThroughSpace)
{
    Node& parent = Root().AddChild("Parent");
    Node& child = parent.AddChild("Child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    EXPECT_LT(glm::distance(child.Position(), Vec3(6, 0, 0)), 1e-5f);

    child.SetPosition({0, 2, 0});
    child.LookAt({0, 1, -1});
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 2, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), glm::normalize(Vec3(0, -1, -1))), 1e-5f);
}

TEST_F(Nodes, TheLaterOfTwoLoadsWinsAndSurvivorsStay)
{
    for (const std::string name : {"First", "Second"})
        Scenes().Register(name, [&, name](Node&) { log.push_back(name); });
    const Handle<Node> mortal = Root().AddChild("Mortal");
    const Handle<Node> survivor = Root().AddChild("Survivor");
    survivor->SetParent(Scenes().Survivors());

    Scenes().LoadAsync("First");
    Scenes().LoadAsync("Second");
    EXPECT_TRUE(mortal);
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("Second"));
    EXPECT_EQ(Scenes().ActiveName(), "Second");
    EXPECT_FALSE(mortal);
    EXPECT_TRUE(survivor);
}

}  // namespace
}  // namespace engine
