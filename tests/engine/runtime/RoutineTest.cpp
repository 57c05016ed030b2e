/*
 * Checks how routines, which are coroutines, and delayed calls started on a component end, restart
 * and fail. An actor's routines write to a log or count rounds, the inherited engine is run for a
 * number of frames or seconds, and the log then shows which of them got past their waits. The
 * routines hold the log and the counter by reference, so both must outlive the frames that are
 * run.
 */
#include "engine/runtime/HeadlessEngine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Actor : Component {
    Routine Note(Log& log, std::string text, std::function<Wait()> wait)
    {
        co_await wait();
        log.push_back(text);
    }

    Routine Repeat(int& rounds)
    {
        co_await Seconds(1);
        ++rounds;
        // Starting its own name from inside replaces the routine that is still running, so this
        // must stay its last step.
        StartRoutine("Repeat", Repeat(rounds));
    }

    Routine CallBetweenWaits(Log& log, Callback call)
    {
        // Kept on the heap, so reading it after `call` shows that the routine's locals outlive its
        // own ending.
        const std::string local = "a local that is too long for the small-string buffer";
        co_await NextFrame();
        call();
        log.push_back(local.substr(0, 7));
        co_await NextFrame();
        log.emplace_back("after the wait");
    }

    Routine Outer(Log& log)
    {
        co_await Inner(log);
        log.emplace_back("outer");
    }

    Routine Inner(Log& log)
    {
        co_await Seconds(1);
        log.emplace_back("inner");
    }
};

// Bases are built before members, so `Root()` already works when `node` is initialised, and `node`
// must precede `actor`.
struct Routines : testing::Test, HeadlessEngine {
    using HeadlessEngine::Run;

    Node& node = Root().AddChild("Actor");
    Actor& actor = node.Add<Actor>();
    Log log;
};

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealOnesDoNot)
{
    actor.StartRoutine(actor.Note(log, "scaled", [] { return Seconds(3); }));
    actor.StartRoutine(actor.Note(log, "real", [] { return RealSeconds(2); }));
    actor.StartRoutine(actor.Note(log, "step", NextFixedStep));
    Time().SetScale(0);
    Run(2);
    EXPECT_THAT(log, ElementsAre("real"));

    Time().SetScale(3);
    // At scale 3 a frame of 1/60 s counts as 0.05 s: 59 frames give 2.95 s of the 3, and the 60th
    // completes them.
    RunFrames(59);
    EXPECT_THAT(log, ElementsAre("real", "step"));
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("real", "step", "scaled"));
}

TEST_F(Routines, OneThatRestartsItselfRunsOnceAtATimeUntilStopped)
{
    int rounds = 0;
    actor.StartRoutine("Repeat", actor.Repeat(rounds));
    actor.StartRoutine("Repeat", actor.Repeat(rounds));
    Run(3);
    actor.StopRoutine("Repeat");
    Run(3);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(actor.IsRoutineRunning("Repeat"));
}

TEST_F(Routines, OneThatIsEndedByWhatItCallsGoesOnToItsNextWait)
{
    // Destroying the node takes the actor with it, so that ending has to be the last one tried.
    const std::vector<Callback> endings{
        [&] { actor.StopRoutine("Work"); },
        [&] { node.SetActive(false), node.SetActive(true); },
        [&] { node.Destroy(); },
    };
    for (const Callback& ending : endings) {
        log.clear();
        actor.StartRoutine("Work", actor.CallBetweenWaits(log, ending));
        RunFrames(5);
        EXPECT_THAT(log, ElementsAre("a local"));
    }
}

TEST_F(Routines, ARoutineCanWaitForAnotherAndIsStoppedWithIt)
{
    actor.StartRoutine("Outer", actor.Outer(log));
    Run(0.5);
    // Replaces the first run at 0.5 s together with its inner wait. Nothing is logged at 1 s,
    // therefore, and the new run finishes at 1.5 s.
    actor.StartRoutine("Outer", actor.Outer(log));
    Run(0.9);
    EXPECT_THAT(log, ElementsAre());
    Run(0.1);
    EXPECT_THAT(log, ElementsAre("inner", "outer"));
}

TEST_F(Routines, AFailureReachesWhoeverRunsTheFrame)
{
    actor.StartRoutine(actor.CallBetweenWaits(log, [] { throw std::runtime_error("failed"); }));
    EXPECT_THROW(RunFrames(1), std::runtime_error);
}

TEST_F(Routines, DelayedCallsOutliveInactivityButNotTheirOwner)
{
    actor.Invoke("Kept", 1, [&] { log.emplace_back("kept"); });
    actor.Invoke("Cancelled", 1, [&] { log.emplace_back("cancelled"); });
    actor.Invoke("Late", 2, [&] { log.emplace_back("late"); });
    actor.CancelInvoke("Cancelled");
    node.SetActive(false);
    Run(1.5);
    // "Kept" came due at 1 s on an inactive node. "Late" is due at 2 s, and the node is gone at
    // 1.5 s.
    node.Destroy();
    Run(1);
    EXPECT_THAT(log, ElementsAre("kept"));
}

}  // namespace
}  // namespace engine
