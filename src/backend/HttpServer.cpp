#include "backend/HttpServer.h"

#include "backend/Backend.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>
#include <linux/tcp.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace backend {
namespace {

using Steady = std::chrono::steady_clock;

constexpr unsigned Threads = 8;
constexpr auto LongestTick = std::chrono::milliseconds(500);

// Connections that the library may hold beyond the limit: a newcomer is let in at once, and the one let go of
// for it closes a moment later.
constexpr unsigned Spare = 256;

// A request is late once it has taken a fifth of the time it has, two seconds by default: a login or a save
// arrives within a second or two on the slowest network.
constexpr int LateShare = 5;

struct Listener {
    int socket = -1;
    std::string url;
};

std::string PortOf(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXSERV> port{};
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    getnameinfo(reinterpret_cast<sockaddr*>(&address), size, nullptr, 0, port.data(), port.size(), NI_NUMERICSERV);
    return port.data();
}

// The socket is opened here because the library does not say why it could not.
Listener Listen(const std::string& address)
{
    const std::size_t colon = address.rfind(':');
    const std::string host = address.substr(0, colon);
    const int port = colon == std::string::npos ? -1 : wire::ParseInt(address.substr(colon + 1)).value_or(-1);
    if (host.empty() || port < 0 || port > std::numeric_limits<in_port_t>::max())
        throw std::runtime_error(fmt::format("\"{}\" is not HOST:PORT", address));

    const std::string name = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), std::to_string(port).c_str(), &wanted, &found))
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, gai_strerror(error)));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);

    const int listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        const std::string reason = std::strerror(errno);
        close(listener);
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, reason));
    }
    return {listener, fmt::format("http://{}:{}/", host, PortOf(listener))};
}

std::string_view Header(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool IsHostName(std::string_view text)
{
    const auto fits = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view(".-_:[]").find(c) != std::string_view::npos;
    };
    return !text.empty() && std::ranges::all_of(text, fits);
}

// The bytes that have arrived on a socket since it was opened.
std::uint64_t BytesReceived(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_received : 0;
}

// The address and port of a socket's other end.
std::string PeerName(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), port.data(), port.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "";
    return fmt::format("{} {}", host.data(), port.data());
}

MHD_Result Send(MHD_Connection* connection, Response response)
{
    MHD_Response* reply =
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!reply)
        return MHD_NO;
    MHD_add_response_header(reply, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    const MHD_Result result = MHD_queue_response(connection, response.status, reply);
    MHD_destroy_response(reply);
    return result;
}

}  // namespace

// One client's connection. A request must arrive whole within the limit of its first byte: of the connection's
// opening for its first request, and of the first byte after the last request for each one that follows.
struct HttpServer::Peer {
    int socket = -1;
    std::string name;  // the address and port
    std::string address;
    std::optional<Steady::time_point> started;  // of the request awaited, once a byte of it is known to be in
    Steady::time_point idleSince;               // of its last reply
    std::uint64_t bytesBefore = 0;              // received before the request awaited
    bool whole = false;                         // the request has arrived and is being answered
    bool dropped = false;                       // let go of
};

// One request on its way in and its answer on its way out.
struct HttpServer::Exchange {
    std::string body;
    bool handed = false;               // to a worker, while the library holds the connection back
    std::optional<Response> response;  // set by the worker before it lets the library go on
};

// The library calls Receive once for the headers, once for each piece of the body and once when it is whole.
// A worker then answers the request while the library holds the connection back, and when the answer is ready
// the library calls Receive once more to send it.
struct HttpServer::Callbacks {
    static MHD_Result Receive(void* self, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* piece, std::size_t* pieceSize, void** state)
    {
        auto& server = *static_cast<HttpServer*>(self);
        if (!*state) {
            // A body that is announced as too large is not waited for.
            const std::string_view length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
            if (wire::ParseDouble(length).value_or(0) > Backend::LargestBody) {
                server.Arrived(connection);
                return Send(connection, Backend::TooLarge());
            }
            *state = new Exchange();
            return MHD_YES;
        }

        Exchange& exchange = *static_cast<Exchange*>(*state);
        if (exchange.response)
            return Send(connection, *std::move(exchange.response));
        if (*pieceSize > 0) {
            // One byte too many is all the backend needs to see to refuse it.
            exchange.body.append(piece, std::min(*pieceSize, Backend::LargestBody + 1 - exchange.body.size()));
            *pieceSize = 0;
            return MHD_YES;
        }
        if (exchange.handed)
            return MHD_YES;

        // The name by which the client came is the one that works for it, whatever address we listen on.
        std::string from = server.Arrived(connection);
        const std::string_view host = Header(connection, MHD_HTTP_HEADER_HOST);
        std::string baseUrl = IsHostName(host) ? fmt::format("http://{}/", host) : server.m_Url;
        exchange.handed = true;
        MHD_suspend_connection(connection);
        // The library does not touch the exchange while the connection is held back, nor end it.
        server.m_Workers.Give([&server, &exchange, connection, method = std::string(method), path = std::string(path),
                               baseUrl = std::move(baseUrl), from = std::move(from)] {
            exchange.response = server.m_Backend.Handle({method, path, exchange.body, baseUrl, from});
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    static void Finish(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode code)
    {
        delete static_cast<Exchange*>(std::exchange(*state, nullptr));

        auto& server = *static_cast<HttpServer*>(self);
        std::string timedOut;
        {
            const std::scoped_lock lock(server.m_PeersMutex);
            Peer* peer = PeerOf(connection);
            if (!peer)
                return;
            peer->whole = false;
            peer->started.reset();
            peer->idleSince = Steady::now();
            peer->bytesBefore = BytesReceived(peer->socket);
            if (code == MHD_REQUEST_TERMINATED_TIMEOUT_REACHED)
                timedOut = peer->address;
        }
        // Between two requests the library closes an idle connection without a word, as it should.
        if (!timedOut.empty())
            server.m_Backend.LogRefusal(
                fmt::format("to wait for a client that sent or read nothing for {} s", server.m_Limits.idleSeconds),
                timedOut);
    }

    static void Notify(void* self, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code)
    {
        auto& server = *static_cast<HttpServer*>(self);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            const int socket = info ? info->connect_fd : -1;
            std::string name = PeerName(socket);
            std::string address = name.substr(0, name.find(' '));
            const Steady::time_point now = Steady::now();
            auto* peer = new Peer{.socket = socket,
                                  .name = std::move(name),
                                  .address = std::move(address),
                                  .started = now,
                                  .idleSince = now};
            *context = peer;
            std::vector<Cut> cuts;
            {
                const std::scoped_lock lock(server.m_PeersMutex);
                server.m_Peers.insert(peer);
                cuts = server.Admit(peer);
            }
            for (const auto& [kind, from] : cuts)
                server.m_Backend.LogRefusal(kind, from);
            return;
        }

        auto* peer = static_cast<Peer*>(std::exchange(*context, nullptr));
        const std::scoped_lock lock(server.m_PeersMutex);
        if (!peer->dropped)
            server.Forget(peer);
        server.m_Peers.erase(peer);
        delete peer;
    }

    static Peer* PeerOf(MHD_Connection* connection)
    {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Peer*>(info->socket_context) : nullptr;
    }
};

std::string HttpServer::Arrived(MHD_Connection* connection)
{
    const std::scoped_lock lock(m_PeersMutex);
    Peer* peer = Callbacks::PeerOf(connection);
    if (!peer)
        return "";
    peer->whole = true;
    return peer->address;
}

std::vector<HttpServer::Cut> HttpServer::Admit(Peer* newcomer)
{
    // What a connection let go of was doing, for the log.
    const Steady::time_point now = Steady::now();
    const auto doing = [this, now](const Peer* peer) {
        if (!peer->started)
            return "to keep an idle connection";
        return now - *peer->started >= m_Limits.wholeRequest / LateShare ? "to wait for a late request"
                                                                         : "to wait for a request";
    };

    std::vector<Cut> cuts;
    Hold(newcomer);
    const std::size_t share = m_Limits.connectionsPerAddress;
    if (share > 0 && m_Held[newcomer->address].size() > share) {
        Peer* costliest = Costliest(m_Held[newcomer->address], newcomer, false);
        if (!costliest) {
            LetGo(newcomer);
            cuts.emplace_back(
                fmt::format("a connection beyond the {} that one address may hold, none of them idle or late", share),
                newcomer->address);
            return cuts;
        }
        cuts.emplace_back(fmt::format("{}, for a newer one from its address", doing(costliest)), costliest->address);
        LetGo(costliest);
    }
    if (m_HeldCount <= m_Limits.connections)
        return cuts;

    // The address that holds the most pays for the newcomer, its own first when it is one of them. One that
    // holds fewer than the newcomer's is never touched.
    const std::size_t own = m_Held[newcomer->address].size();
    Peer* costliest = m_Busy.rbegin()->first == own ? Costliest(m_Held[newcomer->address], newcomer, true) : nullptr;
    for (auto busy = m_Busy.rbegin(); !costliest && busy != m_Busy.rend() && busy->first >= own; ++busy)
        if (busy->second != newcomer->address)
            costliest = Costliest(m_Held[busy->second], newcomer, true);
    if (!costliest) {
        LetGo(newcomer);
        cuts.emplace_back(
            fmt::format("a connection beyond the server's {}, none of which could be let go", m_Limits.connections),
            newcomer->address);
        return cuts;
    }
    cuts.emplace_back(fmt::format("{}, for a newer one when all {} were taken", doing(costliest), m_Limits.connections),
                      costliest->address);
    LetGo(costliest);
    return cuts;
}

// An idle connection costs the client a new one, and a late request is most likely from a host that trickles
// bytes; both cost less to let go of than a request on its way, and the oldest of them the least. A request that
// is being answered is never cut off.
HttpServer::Peer* HttpServer::Costliest(const std::set<Peer*>& peers, const Peer* newcomer, bool evenBusy)
{
    const Steady::time_point now = Steady::now();
    const Steady::duration late = m_Limits.wholeRequest / LateShare;
    for (;;) {
        Peer* costliest = nullptr;
        bool cheapest = false;
        Steady::time_point oldest;
        for (Peer* peer : peers) {
            if (peer == newcomer || peer->whole)
                continue;
            const Steady::time_point since = peer->started ? *peer->started : peer->idleSince;
            const bool cheap = !peer->started || now - since >= late;
            if ((cheap || evenBusy) && (!costliest || cheap > cheapest || (cheap == cheapest && since < oldest))) {
                costliest = peer;
                cheapest = cheap;
                oldest = since;
            }
        }
        // One that looks idle may have had the first bytes of a request since the watch last looked.
        if (!costliest || costliest->started || BytesReceived(costliest->socket) <= costliest->bytesBefore)
            return costliest;
        costliest->started = now;
    }
}

void HttpServer::Hold(Peer* peer)
{
    std::set<Peer*>& held = m_Held[peer->address];
    m_Busy.erase({held.size(), peer->address});
    held.insert(peer);
    m_Busy.emplace(held.size(), peer->address);
    ++m_HeldCount;
}

void HttpServer::Forget(Peer* peer)
{
    const auto held = m_Held.find(peer->address);
    if (held == m_Held.end() || !held->second.contains(peer))
        return;
    m_Busy.erase({held->second.size(), peer->address});
    held->second.erase(peer);
    --m_HeldCount;
    if (held->second.empty())
        m_Held.erase(held);
    else
        m_Busy.emplace(held->second.size(), peer->address);
}

bool HttpServer::LetGo(Peer* peer)
{
    peer->dropped = true;
    Forget(peer);
    // The socket is asked who is at its other end first, in case the library has closed it and given its
    // number to another.
    if (PeerName(peer->socket) != peer->name)
        return false;
    shutdown(peer->socket, SHUT_RDWR);
    return true;
}

void HttpServer::Watch(const std::stop_token& stop)
{
    const Steady::duration tick = std::min<Steady::duration>(m_Limits.wholeRequest / 4, LongestTick);
    const std::string late =
        fmt::format("a request that had not arrived within {} ms of its first byte", m_Limits.wholeRequest.count());
    std::unique_lock lock(m_PeersMutex);
    while (!m_Wake.wait_for(lock, stop, tick, [&stop] { return stop.stop_requested(); })) {
        const Steady::time_point now = Steady::now();
        std::vector<std::string> droppedFrom;
        for (Peer* peer : m_Peers) {
            if (peer->whole || peer->dropped)
                continue;
            if (!peer->started) {
                if (BytesReceived(peer->socket) > peer->bytesBefore)
                    peer->started = now;
                continue;
            }
            if (now - *peer->started < m_Limits.wholeRequest)
                continue;
            if (LetGo(peer))
                droppedFrom.push_back(peer->address);
        }

        lock.unlock();
        for (const std::string& address : droppedFrom)
            m_Backend.LogRefusal(late, address);
        lock.lock();
    }
}

HttpServer::HttpServer(Backend& backend, const std::string& address, const HttpLimits& limits)
    : m_Backend(backend), m_Limits(limits), m_Workers(limits.workers)
{
    const Listener listener = Listen(address);
    m_Url = listener.url;
    // clang-format off
    m_Daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, Callbacks::Receive, this,
        MHD_OPTION_LISTEN_SOCKET, listener.socket,
        MHD_OPTION_THREAD_POOL_SIZE, Threads,
        MHD_OPTION_CONNECTION_LIMIT, limits.connections + Spare,
        MHD_OPTION_CONNECTION_TIMEOUT, limits.idleSeconds,
        MHD_OPTION_NOTIFY_COMPLETED, Callbacks::Finish, this,
        MHD_OPTION_NOTIFY_CONNECTION, Callbacks::Notify, this,
        MHD_OPTION_END);
    // clang-format on
    if (!m_Daemon) {
        close(listener.socket);
        throw std::runtime_error("cannot start the HTTP server");
    }
    m_Watch = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

HttpServer::~HttpServer()
{
    m_Watch.request_stop();
    m_Watch.join();
    // Every connection held back must go on before the library can stop; one that arrives meanwhile is answered
    // at once.
    const MHD_socket listener = MHD_quiesce_daemon(m_Daemon);
    m_Workers.Finish();
    MHD_stop_daemon(m_Daemon);
    if (listener != MHD_INVALID_SOCKET)
        close(listener);
    for (const Peer* peer : m_Peers)
        delete peer;
}

}  // namespace backend
