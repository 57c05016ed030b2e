#include "bench/Battles.h"
#include "bench/Frames.h"
#include "engine/runtime/SceneManager.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// A party with every kind of skill, on an episode's last stage, which repeats.
void PrepareParty(playtest::Driver& driver)
{
    driver.Run("login\n party 1 2 3 4");
    for (const int hero : {1, 2, 3, 4})
        game::Player().SetHero(hero, {.lv = 120, .grade = 0, .awaken = 3});
    game::Player().SetAutoSkill(std::numeric_limits<int>::max());
    driver.Run("stage 49");
}

// Whole frames without drawing, with the reloads and the server's share.
void StageBattleHeadless(benchmark::State& state)
{
    playtest::Driver driver;
    PrepareParty(driver);
    bench::RunBattle(state, driver.GetRig());
}
BENCHMARK(StageBattleHeadless)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The heap in use, taken each time at the same moment: when a stage has just been built.
void MemoryOverStageReloads(benchmark::State& state)
{
    constexpr size_t Early = 50;
    constexpr size_t Late = 500;
    playtest::Driver driver;
    PrepareParty(driver);

    std::vector<double> heap;
    heap.reserve(Late + 1);
    sigc::connection watch =
        engine::Scenes().loaded.connect([&] { heap.push_back(static_cast<double>(mallinfo2().uordblks)); });
    for ([[maybe_unused]] const auto iteration : state) {
        while (heap.size() < Late)
            driver.GetRig().Run(1);
    }
    watch.disconnect();
    state.counters["after50"] = {heap[Early - 1], benchmark::Counter::kDefaults, benchmark::Counter::kIs1024};
    state.counters["after500"] = {heap[Late - 1], benchmark::Counter::kDefaults, benchmark::Counter::kIs1024};
    state.counters["growthPercent"] = (heap[Late - 1] / heap[Early - 1] - 1) * 100;
}
BENCHMARK(MemoryOverStageReloads)->Iterations(1)->Unit(benchmark::kSecond);

// The busiest frame of the walk up to each episode's boss and of the fight with it.
void DrawBossFrames(benchmark::State& state)
{
    playtest::Driver driver;
    PrepareParty(driver);
    driver.Run("stage " + std::to_string(state.range(0)));
    game::System().MoveScene(game::SceneName::Boss);
    bench::DrawFrames(state, driver.GetRig(), 0.3);
}
BENCHMARK(DrawBossFrames)->ArgName("stage")->DenseRange(9, 99, 10)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
