#pragma once

#include <string>

struct MHD_Daemon;

namespace backend {

class Backend;

// Serves a backend over HTTP for as long as it lives. A few threads share all connections and never wait
// for one of them, so a slow client holds up no other.
class HttpServer {
public:
    // The address is HOST:PORT, where port 0 takes any free one. Throws std::runtime_error when it cannot listen.
    HttpServer(Backend& backend, const std::string& address);
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Such as "http://127.0.0.1:8745/".
    [[nodiscard]] const std::string& Url() const { return m_Url; }

private:
    struct Callbacks;

    Backend& m_Backend;
    std::string m_Url;
    MHD_Daemon* m_Daemon = nullptr;
};

}  // namespace backend
