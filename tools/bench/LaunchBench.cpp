#include "bench/Frames.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

namespace {

// With the tables cached and the server in the same process, so its share is counted too.
void LaunchToTheStage(benchmark::State& state)
{
    playtest::Driver driver;
    driver.Run("login");
    for ([[maybe_unused]] const auto iteration : state)
        driver.Run("kill\n until scene:Stage");
}
BENCHMARK(LaunchToTheStage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void DrawStageFrames(benchmark::State& state)
{
    playtest::Driver driver;
    driver.Run("login\n party 0 1 2 3\n stage " + std::to_string(state.range(0)));
    bench::DrawFrames(state, driver.GetRig(), 0.1);
}
BENCHMARK(DrawStageFrames)
    ->ArgName("stage")
    ->DenseRange(8, 98, 10)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
