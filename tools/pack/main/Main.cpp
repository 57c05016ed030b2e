/*
 * Runs the packing steps in the order that pack::AllSteps gives them, with one Packer for the
 * whole run, and prints the time of each step whose Update returns true. An exception ends the run
 * with its message on stderr and exit code 1, so the steps after it are not tried.
 */
#include "engine/base/Files.h"
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>

int main(int argc, char** argv)
{
    std::string source = ".";
    std::string package = engine::PackageFolder();

    CLI::App app("Turns content/ into the package that the game and its server read.");
    app.add_option("--source", source, "The repository's root")->check(CLI::ExistingDirectory);
    app.add_option("--package", package, "The folder to bring up to date");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    CLI11_PARSE(app, argc, argv);

    try {
        pack::Packer packer(source, package);
        for (const pack::Step& step : pack::AllSteps()) {
            const auto start = std::chrono::steady_clock::now();
            if (!packer.Update(step))
                continue;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            fmt::print("packed {} in {:.1f} s\n", step.name, took.count());
            // Output to a pipe is buffered, so without this the line might appear long after its
            // step is done.
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
