#include "engine/render/Renderer.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr PixelSize Window{1280, 720};

// With the tables cached and the server in the same process, so its share is counted too.
void LaunchToTheStage(benchmark::State& state)
{
    playtest::Driver driver;
    driver.Run("login");
    for ([[maybe_unused]] const auto iteration : state)
        driver.Run("kill\n until scene:Stage");
}
BENCHMARK(LaunchToTheStage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Whole frames with the interface, a tenth of a second apart, read back from the software renderer.
// The counters are those of the busiest one.
void DrawStageFrames(benchmark::State& state)
{
    playtest::Driver driver;
    playtest::Rig& rig = driver.GetRig();
    driver.Run("login\n party 0 1 2 3\n stage " + std::to_string(state.range(0)));
    rig.Capture(Window);

    DrawStats busiest;
    for ([[maybe_unused]] const auto iteration : state) {
        rig.Run(0.1);
        rig.Capture(Window);
        busiest.drawCalls = std::max(busiest.drawCalls, rig.GetDrawStats().drawCalls);
        busiest.triangles = std::max(busiest.triangles, rig.GetDrawStats().triangles);
    }
    state.counters["calls"] = busiest.drawCalls;
    state.counters["triangles"] = busiest.triangles;
}
BENCHMARK(DrawStageFrames)
    ->ArgName("stage")
    ->DenseRange(8, 98, 10)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
