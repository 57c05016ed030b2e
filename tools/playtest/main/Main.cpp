/*
 * Feeds commands, one line at a time, to a single Driver and prints each reply that is not empty.
 * The exit code tells how it went: 0 when the commands came to their end, 1 when a script stopped
 * at a failed command, and 2 when parsing the arguments or playing threw an error.
 */
#include "playtest/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace {

enum class OnFailure { Stop, GoOn };

// False comes back only under Stop. With GoOn a failed command still gives its reply and the next
// line is read.
bool Play(const playtest::RigOptions& options, std::istream& commands, OnFailure onFailure)
{
    playtest::Driver driver(options);
    for (std::string line; std::getline(commands, line);) {
        const playtest::Driver::Outcome outcome = driver.Execute(line);
        // Printed before the failure is looked at, so a script's last reply tells why it stopped.
        // The flush lets a program at the other end of a pipe read each reply before it sends
        // more.
        if (!outcome.reply.empty())
            std::cout << outcome.reply << std::endl;
        if (!outcome.ok && onFailure == OnFailure::Stop)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    playtest::RigOptions options;
    std::string script;

    CLI::App app("Plays the real game without a window, by commands: see docs/playtest.md.", "evermarch-playtest");
    app.add_option("--seed", options.seed, "One seed always gives one result")->type_name("N");
    app.add_option("--data", options.dataFolder, "Keeps preferences, cache and database between runs")
        ->type_name("DIR");
    // The game's transfers speak only http and https, so any other address could never be reached.
    const CLI::Validator isWebAddress(
        [](const std::string& url) {
            // To CLI11 an empty result means valid, and other text is the error message.
            return url.starts_with("http://") || url.starts_with("https://") ? std::string()
                                                                             : "\"" + url + "\" is not an http address";
        },
        "URL");
    app.add_option("--server", options.serverList, "A server-list address, in place of the server within")
        ->type_name("URL")
        ->check(isWebAddress);
    app.add_option("SCRIPT", script, "Commands, one a line; standard input without it")->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        std::ifstream file(script);
        return (script.empty() ? Play(options, std::cin, OnFailure::GoOn) : Play(options, file, OnFailure::Stop)) ? 0
                                                                                                                  : 1;
    } catch (const CLI::Success& help) {
        // Must be caught first: CLI::Success, thrown for --help, is a std::exception too and would
        // otherwise end as code 2.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "evermarch-playtest: {}\n", error.what());
        return 2;
    }
}
