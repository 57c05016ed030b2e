#pragma once

#include "game/core/WayUp.h"

#include <array>
#include <initializer_list>

namespace game {

// The tutorial's scripts, in the order in which a new player meets them.
enum class Script {
    Attendance,
    Fairy,
    Party,
    LvUp,
    Boss,
    BossClear,
    Gacha,
    GachaB,
    PartyB,
    LvUpB,
    Temple,
    Resurrection,
    ResurrectionB,
    Achieve,
    GachaC,
    Dungeon,
    Raid,
    Tower,
    Colosseum,
};

// The names under which the server keeps the finished ones, in the same order.
inline constexpr auto ScriptKeys = std::to_array<std::string_view>(
    {"Attendance", "Fairy", "Party", "LvUp", "Boss", "BossClear", "Gacha", "GachaB", "PartyB", "LvUpB", "Temple",
     "Resurrection", "ResurrectionB", "Achieve", "GachaC", "Dungeon", "Raid", "Tower", "Colosseum"});

constexpr std::string_view KeyOf(Script script)
{
    return ScriptKeys[static_cast<size_t>(script)];
}

// The tutorial, as the screens that it leads through see it.
class Guide : public WayUp<Guide> {
public:
    virtual bool IsOverlayUp() const { return false; }
    virtual bool IsPlaying(Script /*script*/) const { return false; }

    // Starts the script, if none is running and it is due.
    virtual void Check(Script /*script*/) {}

    // Performs the script's next step, if it is the one that is running.
    virtual void Advance(Script /*script*/) {}

    // Ends a script that the player has no more need of, as if it had been played.
    virtual void Skip(Script /*script*/) {}

    // Forgets the running script, as a restart does once every screen is closed.
    virtual void Forget() {}

    // Opens the popup of the first run.
    virtual void ShowInfo(const Callback& onClosed) { onClosed(); }

    // What most screens do when a control of theirs is used: while the overlay is up, advance each in turn.
    void Notify(std::initializer_list<Script> scripts)
    {
        if (!IsOverlayUp())
            return;
        for (const Script script : scripts)
            Advance(script);
    }
};

}  // namespace game
