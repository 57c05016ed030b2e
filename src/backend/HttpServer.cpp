#include "backend/HttpServer.h"

#include "backend/Backend.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace backend {
namespace {

constexpr unsigned Threads = 8;
constexpr unsigned MostConnections = 8192;
constexpr unsigned IdleSeconds = 60;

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

// The library calls Receive once for the headers, once for each piece of the body and once when it is whole.
struct HttpServer::Callbacks {
    static MHD_Result Receive(void* self, MHD_Connection* connection, const char* path, const char* method,
                              const char* /*version*/, const char* piece, std::size_t* pieceSize, void** state)
    {
        if (!*state) {
            // A body that is announced as too large is not waited for.
            const std::string_view length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
            if (wire::ParseDouble(length).value_or(0) > Backend::LargestBody)
                return Send(connection, Backend::TooLarge());
            *state = new std::string();
            return MHD_YES;
        }

        std::string& body = *static_cast<std::string*>(*state);
        if (*pieceSize > 0) {
            // One byte too many is all the backend needs to see to refuse it.
            body.append(piece, std::min(*pieceSize, Backend::LargestBody + 1 - body.size()));
            *pieceSize = 0;
            return MHD_YES;
        }

        // The name by which the client came is the one that works for it, whatever address we listen on.
        const auto& server = *static_cast<HttpServer*>(self);
        const std::string_view host = Header(connection, MHD_HTTP_HEADER_HOST);
        const std::string baseUrl = IsHostName(host) ? fmt::format("http://{}/", host) : server.m_Url;
        return Send(connection, server.m_Backend.Handle({method, path, body, baseUrl}));
    }

    static void Finish(void* /*self*/, MHD_Connection* /*connection*/, void** state,
                       MHD_RequestTerminationCode /*code*/)
    {
        delete static_cast<std::string*>(std::exchange(*state, nullptr));
    }
};

HttpServer::HttpServer(Backend& backend, const std::string& address) : m_Backend(backend)
{
    const Listener listener = Listen(address);
    m_Url = listener.url;
    // clang-format off
    m_Daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, Callbacks::Receive, this,
        MHD_OPTION_LISTEN_SOCKET, listener.socket,
        MHD_OPTION_THREAD_POOL_SIZE, Threads,
        MHD_OPTION_CONNECTION_LIMIT, MostConnections,
        MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds,
        MHD_OPTION_NOTIFY_COMPLETED, Callbacks::Finish, nullptr,
        MHD_OPTION_END);
    // clang-format on
    if (!m_Daemon)
        throw std::runtime_error("cannot start the HTTP server");
}

HttpServer::~HttpServer()
{
    MHD_stop_daemon(m_Daemon);
}

}  // namespace backend
