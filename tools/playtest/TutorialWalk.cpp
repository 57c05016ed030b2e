/*
 * Plays the tutorial and the first-run popup by tapping what they offer. The "tutorial" command
 * repeats that single step under the rig until the wanted script has reached its goal, or fails
 * after a fixed patience.
 */
#include "playtest/TutorialWalk.h"

#include "game/player/PlayerMgr.h"
#include "game/tutorial/InfoMgr.h"
#include "playtest/Command.h"
#include "playtest/GameState.h"

#include <algorithm>

namespace playtest {

namespace {

constexpr double PatienceSeconds = 120;

void Follow(Call& call)
{
    const std::string script = call.arguments.HasMore() ? call.arguments.Word() : "";
    const int count = call.arguments.HasMore() ? call.arguments.Integer() : -1;
    // With a count, the script must still be running and past it: for 2, GetTuto has to give 3 or
    // more. Without one, it must have stopped and pass CheckTuto.
    const auto isDone = [&] {
        const bool runs = RunningTutorial() == script;
        if (count >= 0)
            return runs && game::Player().GetTuto(script) > count;
        return !runs && game::Player().CheckTuto(script);
    };
    const auto goOn = [&] {
        if (script.empty())
            return !FollowTutorial(call.finger);
        // Checked before the tap as well as after it, so that a goal already reached is not tapped
        // past.
        if (!isDone())
            FollowTutorial(call.finger);
        return isDone();
    };
    if (!call.rig.RunUntil(goOn, PatienceSeconds))
        throw Failure("the tutorial did not get there; it stands in \"" + std::string(RunningTutorial()) + '"');
}

}  // namespace

bool FollowTutorial(Finger& finger)
{
    const game::InfoMgr* info = game::InfoMgr::Instance();
    if (RunningTutorial().empty() && !(info && info->IsOpen()))
        return false;

    // Whatever is in reach is on offer. Of a question's two buttons it takes the one that agrees.
    auto offers = engine::ui::ListWidgets();
    std::erase_if(offers, [](const auto& offer) { return !offer.isControl || !offer.tapPoint; });
    const auto agrees = std::ranges::find_if(offers, [](const auto& offer) { return offer.path.ends_with("/Ok"); });
    if (!offers.empty())
        finger.TapAt(*(agrees == offers.end() ? offers.front() : *agrees).tapPoint);
    // True even when there was nothing to tap, since the tutorial still holds the screen and the
    // caller has to wait.
    return true;
}

void AddTutorialCommands(CommandTable& commands)
{
    commands["tutorial"] = Follow;
}

}  // namespace playtest
