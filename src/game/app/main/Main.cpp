/*
 * Runs the game on the desktop, or prints the usage when it is given an argument.
 */
#include "engine/desktop/Desktop.h"
#include "game/app/Game.h"

#include <fmt/core.h>

#include <string_view>

int main(int argc, char** argv)
{
    constexpr std::string_view Usage = "usage: evermarch    plays the game; it takes no arguments\n";
    if (argc > 1) {
        const std::string_view argument = argv[1];
        // Only the first argument is looked at. Requested help goes to stdout with exit code 0,
        // anything else to stderr with 2.
        const bool wantsHelp = argument == "--help" || argument == "-h";
        fmt::print(wantsHelp ? stdout : stderr, "{}", Usage);
        return wantsHelp ? 0 : 2;
    }

    try {
        engine::RunOnDesktop({.title = "Evermarch", .dataFolderName = "evermarch", .icon = "Textures/Icon/Icon0.png"},
                             game::StartGame);
    } catch (const std::exception& error) {
        fmt::print(stderr, "evermarch: {}\n", error.what());
        return 1;
    }
}
