#pragma once

#include "game/core/Guide.h"
#include "game/player/PlayerMgr.h"
#include "game/tutorial/Scripts.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

namespace game::test {

// The commands that take a new account to the start of a script from the end of the one before it. Only
// the marching between them is cut short.
inline std::string_view WayTo(Script script)
{
    switch (script) {
        using enum Script;
    case Attendance: return "login tutorial";
    case Boss: return "stage 9";
    case BossClear: return "until scene:Boss\nstage 10";
    case GachaB: return "until Gacha/Ok\ntap Gacha/Ok";
    case Temple: return "stage 14";
    case Resurrection: return "stage 50";
    case Dungeon: return "until Gacha/Ok\ntap Gacha/Ok\ngive rebirths 1\nstage 0";
    case Raid:
    case Tower:
    case Colosseum: return "wait 1\ngive rebirths 1\nstage 0";
    default: return "";
    }
}

// The other steps pass by themselves.
inline bool LastsUntilTapped(const Step& step)
{
    return step.await == Step::Await::Tap || step.await == Step::Await::Gift || step.PointsAtControl();
}

inline std::string Follow(Script script)
{
    return fmt::format("tutorial {}", KeyOf(script));
}

inline std::string FollowTo(Script script, int count)
{
    return fmt::format("tutorial {} {}", KeyOf(script), count);
}

// Plays every earlier script, and stops at the first step of this one.
inline void Reach(playtest::Driver& driver, Script wanted)
{
    for (int number = 0; number <= static_cast<int>(wanted); ++number) {
        const auto script = static_cast<Script>(number);
        driver.Run(WayTo(script));
        driver.Run(script == wanted ? FollowTo(script, 0) : Follow(script));
    }
}

}  // namespace game::test
