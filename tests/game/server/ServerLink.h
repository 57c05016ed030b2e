/*
 * Stands in for the network: a request goes straight to a backend in the same process, and its
 * reply waits until Poll hands it over. Send passes the request on at once, notes it if it belongs
 * to the queue, and applies a registered change to the reply. Latency therefore delays the answer
 * but not its effect on the backend.
 */
#pragma once

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/core/Settings.h"
#include "wire/CryptUtil.h"
#include "wire/Form.h"

#include <nlohmann/json.hpp>

#include <list>

namespace game {

using nlohmann::json;

// The line to a real backend. It notes what the game sends, and can slow it down or rewrite a reply.
class ServerLink : public engine::HttpClient {
public:
    struct Request {
        std::string endpoint;
        json members;
    };

    // Rewrites the next reply of an endpoint.
    void Tamper(const std::string& endpoint, std::function<void(json&)> change)
    {
        // The name has no leading slash, as in Login.php. A second change for the same endpoint
        // replaces one that is still waiting.
        m_Tampering[endpoint] = std::move(change);
    }

    void Poll() override
    {
        // A reply whose transfer has been dropped is discarded. With 2 frames left, two polls pass
        // and the third delivers; with 0, the first does.
        std::erase_if(m_UnderWay, [](UnderWay& reply) {
            const auto transfer = reply.transfer.lock();
            if (transfer && reply.framesLeft-- > 0)
                return false;
            if (transfer)
                *transfer = {.done = true, .body = std::move(reply.body)};
            return true;
        });
    }

    // Uses the device's clock, so time skipped in the game passes here too.
    backend::Backend server{{.package = engine::PackageFolder(), .seed = 1},
                            [] { return engine::GetPlatform().device.Timestamp(); }};
    int latency = 0;  // in frames, for the queue's requests
    std::vector<Request> requests;
    std::optional<json> serverList;  // in place of the backend's own

private:
    struct UnderWay {
        std::weak_ptr<engine::HttpTransfer> transfer;
        std::string body;
        int framesLeft = 0;
    };

    static json Decipher(const std::string& text)
    {
        return json::parse(wire::CryptUtil::AESDecryptString(text, GetSettings().passPhrases.envelope).value());
    }

    void Send(const std::string& url, const engine::HttpForm* form,
              std::weak_ptr<engine::HttpTransfer> transfer) override
    {
        const std::string path = url.substr(url.find('/', url.find("//") + 2));
        const std::string posted = form ? wire::EncodeForm(form->at(0).first, form->at(0).second) : "";
        std::string body = server.Handle({form ? "POST" : "GET", path, posted, "http://server/"}).body;
        if (path == "/serverlist" && serverList)
            body = serverList->dump();

        const std::string endpoint = path.substr(1);
        const bool queued = form != nullptr && endpoint != "SelectCSV.php";
        if (queued)
            requests.push_back({endpoint, Decipher(form->at(0).second)});
        // Taking the change out of the map makes it work once. The reply must be enciphered again,
        // as the client expects the envelope.
        if (const auto tampering = m_Tampering.extract(endpoint)) {
            json reply = Decipher(body);
            tampering.mapped()(reply);
            body = wire::CryptUtil::AESEncryptString(reply.dump(), GetSettings().passPhrases.envelope);
        }
        m_UnderWay.push_back({std::move(transfer), std::move(body), queued ? latency : 0});
    }

    std::list<UnderWay> m_UnderWay;
    std::map<std::string, std::function<void(json&)>> m_Tampering;
};

}  // namespace game
