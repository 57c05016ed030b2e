/*
 * Builds the desktop parts, hands them to the engine as one Platform and then runs frames until
 * the engine has quit. Each turn of the loop sleeps, collects events, runs the engine and, if the
 * window is showing, draws and presents. The device is made first, so a data folder that cannot be
 * written is reported before a window opens.
 */
#include "engine/desktop/Desktop.h"

#include "engine/base/Files.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/MixerSpeaker.h"
#include "engine/desktop/Window.h"
#include "engine/device/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

#include <chrono>
#include <random>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration ShortestFrame = std::chrono::microseconds(16'667);

void RunFrames(Engine& engine, Window& window, Renderer& renderer)
{
    Input& input = engine.GetPlatform().input;
    for (auto last = Clock::now(); !engine.HasQuit();) {
        // A display that waits for its refresh may have waited already, or may refresh faster than this.
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Clock::now();

        window.PumpEvents(input);
        // The engine is told the real time since the last frame, sleep included: after a frame of
        // 40 ms there is no sleep, and it gets about 0.04.
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (window.IsShowing()) {
            renderer.Draw(input.ScreenSize());
            window.Present();
        }
    }
}

}  // namespace

void RunOnDesktop(const DesktopOptions& options, const std::function<void()>& start)
{
    const std::string dataFolder = UserDataFolder(options.dataFolderName);
    DesktopDevice device(dataFolder);
    Window window(options.title);
    const auto speaker = MakeDesktopSpeaker();
    const auto http = MakeNetworkHttpClient();
    Platform platform({device, *http, *speaker, PackageFolder(), dataFolder, std::random_device()()});
    if (const auto icon = DecodePng(platform.package.Read(options.icon).value_or("")))
        window.SetIcon(*icon);

    // The renderer needs the window's OpenGL context. Locals are destroyed in reverse order, so
    // the renderer is gone before the context is.
    Renderer renderer;
    Engine engine(platform);
    start();
    RunFrames(engine, window, renderer);
}

}  // namespace engine
