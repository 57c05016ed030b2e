#pragma once

#include "engine/render/DrawStats.h"
#include "playtest/Rig.h"

#include <benchmark/benchmark.h>

namespace bench {

// Times whole frames with the interface, so many seconds apart, read back from the software renderer.
// The counters are those of the busiest one.
inline void DrawFrames(benchmark::State& state, playtest::Rig& rig, double secondsApart)
{
    constexpr engine::PixelSize Window{1280, 720};
    rig.Capture(Window);

    engine::DrawStats busiest;
    for ([[maybe_unused]] const auto iteration : state) {
        rig.Run(secondsApart);
        rig.Capture(Window);
        busiest.drawCalls = std::max(busiest.drawCalls, rig.GetDrawStats().drawCalls);
        busiest.triangles = std::max(busiest.triangles, rig.GetDrawStats().triangles);
    }
    state.counters["calls"] = busiest.drawCalls;
    state.counters["triangles"] = busiest.triangles;
}

}  // namespace bench
