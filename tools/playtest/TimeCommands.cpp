/*
 * Registers the script commands that deal with time. Some run the rig for a while, or until a
 * widget or scene shows or goes, and fail the play when patience runs out. Others move the
 * device's clock, with or without a restart of the game.
 */
#include "engine/runtime/SceneManager.h"
#include "playtest/Command.h"

#include <fmt/core.h>

namespace playtest {

namespace {

constexpr double UsualPatienceSeconds = 60;

bool Shows(std::string_view target)
{
    constexpr std::string_view ScenePrefix = "scene:";
    // "scene:Stage" compares the active scene's name with "Stage"; a target without the prefix is
    // looked up as a widget.
    if (target.starts_with(ScenePrefix))
        return engine::Scenes().ActiveName() == target.substr(ScenePrefix.size());
    return Finger::Sees(target);
}

void WaitFor(Call& call, bool shown)
{
    const std::string target = call.arguments.Word();
    const double seconds = call.arguments.AmountOr(UsualPatienceSeconds);
    if (!call.rig.RunUntil([&] { return Shows(target) == shown; }, seconds))
        throw Failure(fmt::format("{} did not {} within {} s", target, shown ? "show" : "go", seconds));
}

void Away(Call& call)
{
    const double seconds = call.arguments.Amount();
    // The clock jumps between quitting and launching, so no frame of the old run sees the gap.
    call.rig.Quit();
    call.rig.GetDevice().now += seconds;
    call.rig.Launch();
}

}  // namespace

void AddTimeCommands(CommandTable& commands)
{
    commands["wait"] = [](Call& call) { call.rig.Run(call.arguments.Amount()); };
    commands["until"] = [](Call& call) { WaitFor(call, true); };
    commands["gone"] = [](Call& call) { WaitFor(call, false); };
    commands["away"] = Away;
    // Unlike "away", this launches without quitting first.
    commands["kill"] = [](Call& call) { call.rig.Launch(); };
    commands["clock"] = [](Call& call) { call.rig.GetDevice().now += call.arguments.Number(); };
}

}  // namespace playtest
