#include "engine/runtime/SceneManager.h"
#include "game/player/PlayerMgr.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// A party that wins the episode's last stage, which repeats, after a long fight with every kind of skill.
void PrepareParty(playtest::Driver& driver)
{
    driver.Run("login\n party 1 2 3 4");
    for (const int hero : {1, 2, 3, 4})
        game::Player().SetHero(hero, {.lv = 10, .grade = 0, .awaken = 3});
    game::Player().SetAutoSkill(std::numeric_limits<int>::max());
    driver.Run("stage 49");
}

// Whole frames without drawing, with the reloads and the server's share.
void StageBattleHeadless(benchmark::State& state)
{
    constexpr double GameSeconds = 60;
    playtest::Driver driver;
    PrepareParty(driver);
    for ([[maybe_unused]] const auto iteration : state)
        driver.GetRig().Run(GameSeconds);
    state.counters["timesLife"] = {GameSeconds, benchmark::Counter::kIsIterationInvariantRate};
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

}  // namespace
