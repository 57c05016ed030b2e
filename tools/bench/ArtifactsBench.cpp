#include "game/player/PlayerMgr.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Hoard = 1000;
constexpr int Types = 100;

void HoardArtifacts(playtest::Driver& driver)
{
    driver.Run("login\n party 1 2 3 4");
    for (int id = 0; id < Hoard; ++id)
        game::Player().AddArtifact({.id = id, .type = id % Types});
}

// A tap on a tab, which lists and sorts the whole hoard, with the few frames that the tap takes.
void ListArtifacts(benchmark::State& state, const char* menuEntry)
{
    playtest::Driver driver;
    HoardArtifacts(driver);
    driver.Run("give rebirths 1\ntap StageUI/Contents");
    driver.Run(menuEntry);
    for ([[maybe_unused]] const auto iteration : state)
        driver.Run("tap Tab0");
}
BENCHMARK_CAPTURE(ListArtifacts, workshop, "tap Artifact")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ListArtifacts, inventory, "tap Inventory")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BattleWithArtifacts(benchmark::State& state)
{
    constexpr double GameSeconds = 60;
    playtest::Driver driver;
    HoardArtifacts(driver);
    for ([[maybe_unused]] const auto iteration : state)
        driver.GetRig().Run(GameSeconds);
    state.counters["timesLife"] = {GameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BattleWithArtifacts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
