/*
 * Steps the virtual clock and the engine together by a fixed frame length, so game time passes
 * without real waiting.
 */
#include "engine/runtime/HeadlessEngine.h"

#include <cmath>

namespace engine {

HeadlessEngine::HeadlessEngine(const std::string& packageFolder, std::unique_ptr<HttpClient> client)
    : http(std::move(client)), platform({device, *http, speaker, packageFolder, dataFolder.Path()}), engine(platform)
{}

void HeadlessEngine::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        device.now += FrameSeconds;
        engine.Frame(FrameSeconds);
    }
}

void HeadlessEngine::Run(double seconds)
{
    // Rounded, not cut off, so 0.5 seconds gives 30 frames even if the division is inexact.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

}  // namespace engine
