#pragma once

#include "backend/WorkQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;

namespace backend {

class Backend;

// What a server allows its clients, so that no host, however many connections it opens or however slowly it
// sends, can keep the players out. A connection beyond either of the first two limits takes the place of one
// that costs more: an idle one, or one whose request is late.
struct HttpLimits {
    unsigned connections = 8192;                     // open at once
    unsigned connectionsPerAddress = 256;            // open at once from one address; 0 for no share
    std::chrono::milliseconds wholeRequest{10'000};  // from a request's first byte to its last
    unsigned idleSeconds = 60;                       // between two requests on one connection
    unsigned workers = 32;                           // threads that answer requests once they have arrived
};

// Serves a backend over HTTP for as long as it lives. A few threads share all connections and never wait
// for one of them, so a slow client holds up no other. Requests that have arrived are answered by workers of
// their own, so neither does a request that waits for the database, such as for a row that another holds.
class HttpServer {
public:
    // The address is HOST:PORT, where port 0 takes any free one. Throws std::runtime_error when it cannot listen.
    HttpServer(Backend& backend, const std::string& address, const HttpLimits& limits = {});
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Such as "http://127.0.0.1:8745/".
    [[nodiscard]] const std::string& Url() const { return m_Url; }

private:
    struct Callbacks;
    struct Exchange;
    struct Peer;

    // A refusal to be logged, once the peers are let go of: its kind and the client's address.
    using Cut = std::pair<std::string, std::string>;

    // Marks the connection's request as whole, and gives its client's address.
    std::string Arrived(MHD_Connection* connection);

    // Makes room for a new connection within the limits, by letting go of another one or of itself.
    std::vector<Cut> Admit(Peer* newcomer);

    // The connection of these that costs the most to keep, if one may be let go of.
    Peer* Costliest(const std::set<Peer*>& peers, const Peer* newcomer, bool evenBusy);

    // Closes a connection and no longer counts it. The library sees it end, and forgets it as it would any other.
    // False when the library had closed it already.
    bool LetGo(Peer* peer);
    void Hold(Peer* peer);
    void Forget(Peer* peer);

    // Drops the connections whose request has taken too long to arrive, until it is asked to stop.
    void Watch(const std::stop_token& stop);

    Backend& m_Backend;
    HttpLimits m_Limits;
    std::string m_Url;
    MHD_Daemon* m_Daemon = nullptr;

    std::mutex m_PeersMutex;
    std::set<Peer*> m_Peers;                               // every connection that the library has
    std::map<std::string, std::set<Peer*>> m_Held;         // those not let go of, by address
    std::set<std::pair<std::size_t, std::string>> m_Busy;  // how many each address holds, and the address
    std::size_t m_HeldCount = 0;
    std::condition_variable_any m_Wake;
    std::jthread m_Watch;
    WorkQueue m_Workers;
};

}  // namespace backend
