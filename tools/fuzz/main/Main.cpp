/*
 * Command line for the fuzzer: it reads a parser name and limits, then calls the matching Try
 * method in a loop until both limits are met. An exception that escapes a round ends the run,
 * prints the input and makes the exit code 1.
 */
#include "fuzz/Fuzzer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>

namespace {

using Try = void (fuzz::Fuzzer::*)();

// The names must agree with the IsMember list in main, or at would throw for a name that the
// command line let through.
const std::map<std::string, Try> Parsers{
    {"tables", &fuzz::Fuzzer::TryTable}, {"replies", &fuzz::Fuzzer::TryReply}, {"requests", &fuzz::Fuzzer::TryRequest}};

struct Arguments {
    std::string parser;
    std::uint64_t seed = 1;
    long rounds = 2000;
    double minutes = 0;
};

void Fuzz(const Arguments& arguments)
{
    fuzz::Fuzzer fuzzer(arguments.seed);
    // Taken after the fuzzer is built, so that the recorded play does not use up the minutes.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(arguments.minutes);
    long round = 0;
    try {
        // Goes on while either limit is unmet. With 2000 rounds and 0 minutes it stops at 2000;
        // with 5 minutes it goes on past 2000 until the time is up.
        for (; round < arguments.rounds || std::chrono::steady_clock::now() < end; ++round)
            (fuzzer.*Parsers.at(arguments.parser))();
    } catch (const std::exception&) {
        fmt::print(stderr, "round {} was fed:\n{}\n", round, fuzzer.GetInput());
        throw;
    }
    fmt::print("{} inputs, {} of them accepted, and no fault\n", round, fuzzer.GetAccepted());
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("Feeds a parser with damaged input. Best run from the sanitize build.", "evermarch-fuzz");
    app.add_option("PARSER", arguments.parser)->required()->check(CLI::IsMember({"tables", "replies", "requests"}));
    app.add_option("--seed", arguments.seed, "One seed always gives one sequence");
    app.add_option("--rounds", arguments.rounds, "At least so many inputs")->capture_default_str();
    app.add_option("--minutes", arguments.minutes, "For at least so long");

    try {
        app.parse(argc, argv);
        Fuzz(arguments);
    } catch (const CLI::Success& help) {
        // Success is a std::exception too, so its handler must come first, or a request for help
        // would end as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "evermarch-fuzz: {}\n", error.what());
        return 1;
    }
}
