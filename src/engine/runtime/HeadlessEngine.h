#pragma once

#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/device/Platform.h"
#include "engine/device/SilentSpeaker.h"
#include "engine/device/VirtualDevice.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"

namespace engine {

// An engine with no window, no sound and an empty data folder, on a virtual clock. Tools and unit tests
// build their scenes in one.
class HeadlessEngine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit HeadlessEngine(const std::string& packageFolder = PackageFolder(),
                            std::unique_ptr<HttpClient> client = MakeNetworkHttpClient());

    Node& Root() const { return engine.GetScenes().Root(); }
    void RunFrames(int frames);
    void Run(double seconds);

    VirtualDevice device;
    SilentSpeaker speaker;
    std::unique_ptr<HttpClient> http;
    TemporaryFolder dataFolder;
    Platform platform;
    Engine engine;
};

}  // namespace engine
