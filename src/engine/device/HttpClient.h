#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

// A request on its way. Whoever sent it looks each frame whether it is done; dropping it gives it up.
struct HttpTransfer {
    bool done = false;
    std::string error;  // empty unless the connection failed or the status was not a success
    std::string body;
};

using HttpTransferPtr = std::shared_ptr<const HttpTransfer>;

// Sends requests without ever blocking the frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Also reads a local file through a "file:///" address.
    HttpTransferPtr Get(const std::string& url);
    HttpTransferPtr Post(const std::string& url, const HttpForm& form);

    // Moves the transfers on; the engine calls it once a frame.
    virtual void Poll() = 0;

protected:
    // A POST if there is a form, else a GET.
    virtual void Send(const std::string& url, const HttpForm* form, std::weak_ptr<HttpTransfer> transfer) = 0;
};

// The client that uses the real network.
std::unique_ptr<HttpClient> MakeNetworkHttpClient();

}  // namespace engine
