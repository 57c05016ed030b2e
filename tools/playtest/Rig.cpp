/*
 * Runs the game frame by frame on a virtual clock and carries its requests either to a backend in
 * this process or to a real server. Launch builds the platform and then the engine on it,
 * RunFrames moves both the clock and the game, and Kill takes them down in reverse. The data
 * folder keeps the phone's identifier and the clock, so a later rig on the same folder goes on as
 * the same phone at no earlier time.
 */
#include "playtest/Rig.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/WindowEvents.h"
#include "game/app/Game.h"
#include "game/core/ConfigMgr.h"
#include "wire/Form.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace playtest {

using namespace engine;

namespace {

constexpr double FrameSeconds = 1.0 / Rig::FramesPerSecond;
constexpr int FramesBetweenLooks = 3;
constexpr int LaunchFrames = 2;  // until the first scene stands and has started
constexpr int LongestQuitFrames = 10 * Rig::FramesPerSecond;
constexpr auto LongestRealTransfer = std::chrono::seconds(20);
constexpr std::string_view HostedAddress = "http://playtest/";
constexpr const char* ClockFile = "/clock";
constexpr const char* IdentifierFile = "/device-id";

std::string_view PathOf(std::string_view url)
{
    const size_t host = url.find("//") + 2;
    return url.substr(std::min(url.find('/', host), url.size()));
}

}  // namespace

struct Rig::Screen {
    OffscreenContext context;
    Renderer renderer;
};

Rig::Rig(const RigOptions& options)
    : m_Options(options),
      m_Folder(options.dataFolder.empty() ? m_TemporaryFolder.Path() : options.dataFolder),
      m_DeviceFolder(m_Folder),
      m_Random(options.seed),
      m_Network([this](const std::string& url, const HttpForm* form) {
          // Chosen anew at each request by whether a backend is hosted, as neither carrier exists
          // yet when this is built.
          return m_Backend ? CarryInProcess(url, form) : CarryOverHttp(url, form);
      })
{
    const bool isHosted = options.serverList.empty();
    const double earliest = isHosted ? m_Device.now : static_cast<double>(std::time(nullptr));
    // The larger of the two, so that time never runs backwards for a kept folder; a missing clock
    // file counts as 0.
    m_Device.now = std::max(earliest, ParseDouble(ReadFile(m_Folder + ClockFile).value_or("")).value_or(0));

    // A kept folder is one phone, whatever the seed. On a real server, no two new phones may be the same.
    const std::string newIdentifier = isHosted ? m_Device.identifier : m_TemporaryFolder.Path();
    // Only what follows the last slash is kept, so a temporary path gives its folder's name.
    // Without a slash, npos + 1 wraps to 0 and the whole identifier stays.
    m_Device.identifier =
        ReadFile(m_Folder + IdentifierFile).value_or(newIdentifier.substr(newIdentifier.rfind('/') + 1));
    if (!WriteFileAtomically(m_Folder + IdentifierFile, m_Device.identifier))
        throw Failure("cannot write in " + m_Folder);

    if (isHosted)
        HostBackend();
    else
        m_Http = MakeNetworkHttpClient();
    Launch();
}

Rig::~Rig()
{
    // The game ends first, so the clock written next is final.
    Kill();
    std::ignore = WriteFileAtomically(m_Folder + ClockFile, fmt::format("{}", m_Device.now));
}

void Rig::Launch()
{
    Kill();
    // Drawn anew at each launch, so launches differ from each other but repeat with the same
    // options seed.
    const auto seed = static_cast<std::uint64_t>(m_Random.Range(0, std::numeric_limits<int>::max()));
    m_Platform = std::make_unique<Platform>(
        Platform::Parts{m_Device, m_Network, m_Speaker, PackageFolder(), m_DeviceFolder, seed});
    m_Engine = std::make_unique<Engine>(*m_Platform);
    game::StartGame();
    RunFrames(LaunchFrames);
}

void Rig::Kill()
{
    // The engine was built on the platform, so it must go first. HasQuit and the frame methods go
    // through m_Engine and need a Launch after this.
    m_Engine.reset();
    m_Platform.reset();
    m_Network.Drop();
}

void Rig::Quit()
{
    if (!HasQuit())
        WindowEvents::Current().closeRequested.emit();
    for (int frame = 0; frame < LongestQuitFrames && !HasQuit(); ++frame)
        RunFrames(1);
    if (!HasQuit())
        throw Failure("the game does not quit");
}

void Rig::SwitchDevice(const std::string& name)
{
    Quit();
    // Read from the file, not from m_Device, which may hold another phone's: after "a", switching
    // to "b" must give the first identifier with "-b", not with "-a-b".
    const std::string first = ReadFile(m_Folder + IdentifierFile).value_or("");
    m_Device.identifier = name.empty() ? first : first + '-' + name;
    m_DeviceFolder = name.empty() ? m_Folder : m_Folder + "/devices/" + name;
    Launch();
}

void Rig::RunFrames(int frames)
{
    if (HasQuit())
        throw Failure("the game has quit");
    // Only a quit before the call throws; one that happens during these frames just ends the loop
    // early.
    for (int frame = 0; frame < frames && !HasQuit(); ++frame) {
        // The clock moves first, so the frame and a hosted server that it calls both see the new
        // time.
        m_Device.now += FrameSeconds;
        m_Engine->Frame(FrameSeconds);
    }
}

void Rig::Run(double seconds)
{
    // Rounded to the nearest frame: 0.01 seconds is 0.6 frames and runs one, 0.005 is 0.3 and runs
    // none.
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool Rig::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the time is, so one that already holds costs no frame, and it
    // gets a last look when the time is up. If the game quits while it does not hold, RunFrames
    // throws.
    for (double waited = 0; !condition(); waited += FramesBetweenLooks * FrameSeconds) {
        if (waited >= seconds)
            return false;
        RunFrames(FramesBetweenLooks);
    }
    return true;
}

Image Rig::Capture(PixelSize size)
{
    // Made at the first capture and then kept; GetDrawStats relies on a capture having come before
    // it.
    if (!m_Screen)
        m_Screen = std::make_unique<Screen>();
    return m_Screen->renderer.Capture(size);
}

const DrawStats& Rig::GetDrawStats() const
{
    return m_Screen->renderer.Stats();
}

backend::Backend& Rig::GetBackend()
{
    if (!m_Backend)
        throw Failure("the server is not hosted here");
    return *m_Backend;
}

void Rig::Configure(const std::function<void(backend::Config&)>& change)
{
    // The config is kept here and handed over whole, so changes add up from call to call.
    change(m_ServerConfig);
    GetBackend().Configure(m_ServerConfig);
}

void Rig::HostBackend()
{
    backend::Options options{.package = PackageFolder(), .seed = m_Options.seed};
    if (!m_Options.dataFolder.empty())
        options.database = m_Folder + "/server.db";
    if (m_Options.quietServer)
        options.log = [](std::string_view) {};
    m_Backend = std::make_unique<backend::Backend>(options, [this] { return m_Device.now; });
}

HttpTransfer Rig::CarryInProcess(const std::string& url, const HttpForm* form)
{
    const std::string body = form ? wire::EncodeForm(form->front().first, form->front().second) : "";
    backend::Response response = m_Backend->Handle({form ? "POST" : "GET", PathOf(url), body, HostedAddress});
    if (response.status != backend::Status::Ok)
        return {.done = true, .error = fmt::format("status {}", response.status)};
    return {.done = true, .body = std::move(response.body)};
}

HttpTransfer Rig::CarryOverHttp(const std::string& url, const HttpForm* form)
{
    // The game's own list address is swapped for the real server's list; other addresses pass
    // unchanged.
    const std::string& address = url == game::Config().GetTestCheck() ? m_Options.serverList : url;
    const HttpTransferPtr transfer = form ? m_Http->Post(address, *form) : m_Http->Get(address);
    // This waits in real time while the game's clock stands still. A transfer that misses the
    // deadline is returned as it is, not done.
    const auto deadline = std::chrono::steady_clock::now() + LongestRealTransfer;
    for (m_Http->Poll(); !transfer->done && std::chrono::steady_clock::now() < deadline; m_Http->Poll())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return *transfer;
}

}  // namespace playtest
