#pragma once

#include "playtest/Command.h"
#include "playtest/autoplay/AutoPlayer.h"

namespace playtest {

// Plays the game by commands, one a line.
class Driver {
public:
    struct Outcome {
        bool ok = true;
        std::string reply;  // one line of JSON; empty for a blank line or a comment
    };

    explicit Driver(const RigOptions& options = {});

    Outcome Execute(std::string_view line);

    // For tests and benchmarks: carries out several lines, and throws Failure at the first that fails.
    void Run(std::string_view script);

    Rig& GetRig() { return m_Rig; }
    Finger& GetFinger() { return m_Finger; }

private:
    Rig m_Rig;
    Finger m_Finger{m_Rig};
    AutoPlayer m_Player{m_Rig, m_Finger};
    CommandTable m_Commands;
};

}  // namespace playtest
