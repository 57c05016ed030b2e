#include "bench/Battles.h"
#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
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

// Opening a screen lists the whole hoard.
template <class Screen>
void ListArtifacts(benchmark::State& state)
{
    playtest::Driver driver;
    HoardArtifacts(driver);
    for ([[maybe_unused]] const auto iteration : state)
        Screen::Instance()->Show();
}
BENCHMARK(ListArtifacts<game::ArtifactMgr>)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(ListArtifacts<game::InventoryMgr>)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BattleWithArtifacts(benchmark::State& state)
{
    playtest::Driver driver;
    HoardArtifacts(driver);
    bench::RunBattle(state, driver.GetRig());
}
BENCHMARK(BattleWithArtifacts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
