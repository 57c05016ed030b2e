#pragma once

#include "backend/Backend.h"
#include "engine/base/Image.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/device/Platform.h"
#include "engine/device/SilentSpeaker.h"
#include "engine/device/VirtualDevice.h"
#include "engine/runtime/Engine.h"
#include "playtest/TestNetwork.h"

namespace engine {
struct DrawStats;
}

namespace playtest {

// A command could not do what it was asked.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RigOptions {
    std::uint64_t seed = 1;
    std::string dataFolder;    // a temporary one if empty
    std::string serverList;    // the address of a real server's list; the backend is hosted here if empty
    bool quietServer = false;  // the hosted one does not log what it refuses
};

// The real game on a virtual phone: no window, a clock that moves a sixtieth of a second each frame, and
// a server that shares that clock. The phone and the server stay while the game is launched and killed.
class Rig {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Rig(const RigOptions& options = {});
    ~Rig();

    void Launch();
    // Ends the game without warning.
    void Kill();
    // Closes its window, and lets it finish.
    void Quit();
    bool HasQuit() const { return m_Engine->HasQuit(); }
    // Puts another phone, which has never run the game, on the same server, or goes back to an earlier one.
    void SwitchDevice(const std::string& name);

    // These throw Failure if the game has quit.
    void RunFrames(int frames);
    void Run(double seconds);
    // Tests the condition every few frames, and tells whether it came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    engine::Image Capture(engine::PixelSize size);
    // Of the last capture.
    const engine::DrawStats& GetDrawStats() const;

    engine::VirtualDevice& GetDevice() { return m_Device; }
    engine::SilentSpeaker& GetSpeaker() { return m_Speaker; }
    TestNetwork& GetNetwork() { return m_Network; }
    // Chance for whoever plays, apart from the game's own.
    engine::Random& GetRandom() { return m_Random; }

    // These throw Failure if the server is not hosted here.
    backend::Backend& GetBackend();
    void Configure(const std::function<void(backend::Config&)>& change);

private:
    struct Screen;

    void HostBackend();
    engine::HttpTransfer CarryInProcess(const std::string& url, const engine::HttpForm* form);
    engine::HttpTransfer CarryOverHttp(const std::string& url, const engine::HttpForm* form);

    RigOptions m_Options;
    engine::TemporaryFolder m_TemporaryFolder;
    std::string m_Folder;
    std::string m_DeviceFolder;
    engine::Random m_Random;
    engine::VirtualDevice m_Device;
    engine::SilentSpeaker m_Speaker;
    backend::Config m_ServerConfig;
    std::unique_ptr<backend::Backend> m_Backend;
    std::unique_ptr<engine::HttpClient> m_Http;
    TestNetwork m_Network;
    std::unique_ptr<Screen> m_Screen;
    std::unique_ptr<engine::Platform> m_Platform;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace playtest
