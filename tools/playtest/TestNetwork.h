#pragma once

#include "engine/device/HttpClient.h"

#include <functional>
#include <optional>

namespace playtest {

// The game's line to its server. A transfer is answered before the next frame, so a play does not depend
// on the speed of the machine, and it can be told to go wrong.
class TestNetwork final : public engine::HttpClient {
public:
    // Carries one request to the server and brings back the finished transfer.
    using Carrier = std::function<engine::HttpTransfer(const std::string& url, const engine::HttpForm* form)>;

    using Watcher =
        std::function<void(const std::string& url, const engine::HttpForm* form, const engine::HttpTransfer& answer)>;

    enum class Fault {
        None,
        Cut,        // the request never arrives
        LoseReply,  // it arrives, but the connection breaks before the reply
        Hang,       // nothing ever comes back
        Garble,     // it arrives, and the reply is damaged
    };

    explicit TestNetwork(Carrier carrier) : m_Carrier(std::move(carrier)) {}

    // Spoils the next `count` transfers whose address holds `addressPart`.
    void Spoil(Fault fault, int count, std::string addressPart = "");
    // From now on a request takes this many frames to reach the server.
    void SetDelay(int frames) { m_Delay = frames; }

    // Shows the watcher every request that reaches the server, with its answer.
    void Watch(Watcher watcher) { m_Watcher = std::move(watcher); }

    // Forgets what is under way, as when the game dies.
    void Drop() { m_Pending.clear(); }

    void Poll() override;

private:
    struct Pending {
        std::string url;
        std::optional<engine::HttpForm> form;
        std::weak_ptr<engine::HttpTransfer> transfer;
        int framesLeft = 0;
    };

    void Send(const std::string& url, const engine::HttpForm* form,
              std::weak_ptr<engine::HttpTransfer> transfer) override;
    engine::HttpTransfer Carry(const Pending& request);
    Fault TakeFault(const std::string& url);

    Carrier m_Carrier;
    Watcher m_Watcher;
    std::vector<Pending> m_Pending;
    int m_Delay = 0;
    Fault m_Fault = Fault::None;
    int m_FaultsLeft = 0;
    std::string m_FaultAddress;
};

}  // namespace playtest
