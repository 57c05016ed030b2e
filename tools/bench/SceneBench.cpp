#include "engine/render/Gl.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/ScenePass.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/NavAgent.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Trigger.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

using namespace engine;

// Four heroes among eight monsters in the first forest, seen as in a stage.
void BuildSkirmish(Node& root)
{
    constexpr int Heroes = 4;
    constexpr int Units = 12;
    constexpr int FirstMonster = 48;
    Instantiate("Prefab/episode/episode0", root);
    for (int i = 0; i < Units; ++i) {
        const bool isHero = i < Heroes;
        const float around = 360.0f * static_cast<float>(i) / (isHero ? Heroes : Units - Heroes);
        Node& unit = Instantiate(fmt::format("Prefab/hero/hero{}", isHero ? i + 1 : FirstMonster + i % 3), root);
        unit.SetPosition(FromEuler({0, around, 0}) * AxisZ * (isHero ? 0.4f : 1.5f));
        unit.Add<NavAgent>(NavAgent::Settings());
        unit.Add<Collider>(Volume{.radius = 0.2f}, false);
        if (Node* glow = unit.Find("Awakening"))
            glow->SetActive(isHero);
    }
    Node& camera = root.AddChild("Camera");
    camera.SetPosition({0, 4.1f, -6});
    camera.LookAt(Vec3(0));
    camera.Add<Camera>(Camera::Settings());
    camera.Add<Trigger>(Volume{.radius = 1});
}

void DrawSkirmish(benchmark::State& state)
{
    const OffscreenContext context;
    const HeadlessEngine headless;
    BuildSkirmish(headless.Root());
    Camera::Main()->SetFieldOfView(static_cast<float>(state.range(0)));
    ScenePass pass;
    const RenderTarget frame({1280, 720});
    DrawStats stats;
    pass.DrawScreen(frame, stats);  // loads the models and compiles the shaders
    for ([[maybe_unused]] const auto iteration : state) {
        stats = {};
        pass.DrawScreen(frame, stats);
        glFinish();
    }
    state.counters["triangles"] = stats.triangles;
    state.counters["calls"] = stats.drawCalls;
}
BENCHMARK(DrawSkirmish)->ArgName("fov")->Arg(28)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worst that a fight asks of the agents: all of them plan a new way in every frame.
void ChaseInSkirmish(benchmark::State& state)
{
    HeadlessEngine headless;
    BuildSkirmish(headless.Root());
    for ([[maybe_unused]] const auto iteration : state) {
        auto around = static_cast<float>(Time().Now() * 90);
        for (NavAgent* agent : NavAgent::All())
            agent->SetDestination(FromEuler({0, around += 30, 0}) * AxisZ * 1.8f);
        headless.RunFrames(1);
    }
}
BENCHMARK(ChaseInSkirmish)->Unit(benchmark::kMicrosecond);

}  // namespace
