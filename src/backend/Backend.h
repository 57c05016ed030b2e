#pragma once

#include "backend/Config.h"
#include "backend/store/Database.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Seconds since 1970, UTC.
using Clock = std::function<double()>;

struct Options {
    std::string package;                // the folder that holds settings.json and Server/
    std::string database = ":memory:";  // a SQLite file or a postgresql:// URL
    Config config;
    std::optional<std::uint64_t> seed;  // of the random draws; unpredictable without one
    std::function<void(std::string_view)>
        log;  // takes refusals and faults, each with its time; standard error without one
    StoreLimits store;
    unsigned requestsPerAccount = 2;  // under way at once, the rest refused; 0 for no bound
};

struct Request {
    std::string_view method;
    std::string_view path;  // "/serverlist", "/tables/Hero", "/Login.php"
    std::string_view body;
    std::string_view baseUrl;  // how the caller reaches this server, such as "http://127.0.0.1:8745/"
    std::string_view from;     // the client's address, if known
};

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int TooLarge = 413;
inline constexpr int InternalError = 500;
}  // namespace Status

struct Response {
    int status = Status::Ok;
    std::string body;
};

// The game's server without a transport: the server list, the table files and the game endpoints.
// It keeps no account in memory and makes each request one transaction, so any number of threads may
// call it, and any number of processes may share one PostgreSQL database.
class Backend {
public:
    static constexpr std::size_t LargestBody = 16 * 1024;
    static Response TooLarge() { return {Status::TooLarge, "The request is too large.\n"}; }

    // Throws std::runtime_error when the package or the database is of no use.
    Backend(Options options, Clock clock);
    ~Backend();

    Response Handle(const Request& request);

    // Logs a refusal of the transport's, as the refusals of requests are logged: at a bounded rate.
    void LogRefusal(std::string_view kind, std::string_view address);

    // Holds from the next request on.
    void Configure(Config config);

private:
    class Router;
    std::unique_ptr<Router> m_Router;
};

}  // namespace backend
