#pragma once

#include "playtest/Rig.h"

#include <benchmark/benchmark.h>

namespace bench {

// Lets a battle that has been set up run for a minute of game time in each iteration, and counts how many times
// faster than life that goes.
inline void RunBattle(benchmark::State& state, playtest::Rig& rig)
{
    constexpr double GameSeconds = 60;
    for ([[maybe_unused]] const auto iteration : state)
        rig.Run(GameSeconds);
    state.counters["timesLife"] = {GameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

}  // namespace bench
