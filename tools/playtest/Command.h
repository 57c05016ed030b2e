#pragma once

#include "playtest/Arguments.h"
#include "playtest/Finger.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

namespace playtest {

class AutoPlayer;

// One command being carried out. It fails by throwing Failure.
struct Call {
    Rig& rig;
    Finger& finger;
    AutoPlayer& player;
    Arguments& arguments;
    nlohmann::json& reply;
};

using CommandTable = std::map<std::string, void (*)(Call&), std::less<>>;

// Each topic adds its own; docs/playtest.md lists them.
void AddInputCommands(CommandTable& commands);
void AddLookCommands(CommandTable& commands);
void AddTimeCommands(CommandTable& commands);
void AddServerCommands(CommandTable& commands);
void AddAccountCommands(CommandTable& commands);
void AddTutorialCommands(CommandTable& commands);
void AddSightCommands(CommandTable& commands);

}  // namespace playtest
