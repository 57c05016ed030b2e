/*
 * Reads the command line, starts the backend with its HTTP server, and waits for SIGINT or
 * SIGTERM. Arguments carries the settings from main to Serve, which turns them into the limits
 * that the backend and the server take. Serve returns once a signal has come, and its objects are
 * then destroyed in reverse order, the server before the backend it was given. Errors thrown on
 * the way end up in main, which prints them and returns a failure code.
 */
#include "backend/Backend.h"
#include "backend/HttpServer.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>

namespace {

// The options are plain unsigned numbers, so the default durations are converted here, and Serve
// converts them back.
unsigned Milliseconds(std::chrono::milliseconds time)
{
    return static_cast<unsigned>(time.count());
}

// The initial values double as the defaults shown by --help. Those taken from the backend's own
// structures follow them when they change there.
struct Arguments {
    std::string listen = "127.0.0.1:8745";
    std::string database = "evermarch.db";
    std::string config;
    unsigned perAddress = backend::HttpLimits().connectionsPerAddress;
    unsigned workers = backend::HttpLimits().workers;
    unsigned perAccount = backend::Options().requestsPerAccount;
    unsigned lockWait = Milliseconds(backend::StoreLimits().lockWait);
    unsigned statementTime = Milliseconds(backend::StoreLimits().statementTime);
    unsigned databaseConnections = backend::StoreLimits().connections;
    unsigned connectionWait = Milliseconds(backend::StoreLimits().connectionWait);
};

double Now()
{
    // Seconds since the Unix epoch, with a fraction. The backend receives this function as its
    // clock.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string PackageFolder()
{
    // Found from the program's own path, not from the working directory: /opt/game/bin/server
    // leads to /opt/game/package. This relies on Linux's /proc, and canonical throws if the path
    // cannot be resolved.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "package";
}

// The usual soft limit is barely a thousand connections.
void AllowManyConnections()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit up to the hard one without privileges; the hard limit
    // stays as it is.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Serve(const Arguments& arguments)
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask, so it must be set before the backend and the server are
    // created. A signal that arrives during the start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Otherwise, writing to a connection that the client has closed could kill the whole process;
    // now the write just fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    AllowManyConnections();

    // Without --config the path is empty, and the server runs with a default Config.
    const backend::Config config = arguments.config.empty() ? backend::Config() : backend::LoadConfig(arguments.config);
    using std::chrono::milliseconds;
    const backend::StoreLimits store{.lockWait = milliseconds(arguments.lockWait),
                                     .statementTime = milliseconds(arguments.statementTime),
                                     .connections = arguments.databaseConnections,
                                     .connectionWait = milliseconds(arguments.connectionWait)};
    backend::Backend backend({.package = PackageFolder(),
                              .database = arguments.database,
                              .config = config,
                              .store = store,
                              .requestsPerAccount = arguments.perAccount},
                             Now);
    // Declared after the backend because it uses it: on return it is destroyed first.
    const backend::HttpServer server(backend, arguments.listen,
                                     {.connectionsPerAddress = arguments.perAddress, .workers = arguments.workers});
    fmt::print("evermarch-server: listening on {}\n", server.Url());
    // Output to a pipe or a file is buffered in blocks, so without this the line could stay unseen
    // for as long as the server runs.
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here while the server works. Either signal ends the wait, and both
    // lead to the same orderly return, so the number received is not looked at.
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must outlive the parsing, since the options below write straight into its members.
    Arguments arguments;
    CLI::App app("Serves Evermarch's server list, tables and accounts.", "evermarch-server");
    // capture_default_str takes the value that the member holds at this moment, so defaults have
    // to be set before the option is added.
    app.add_option("--listen", arguments.listen, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--db", arguments.database, "A SQLite file or a postgresql:// URL")
        ->type_name("FILE|URL")
        ->capture_default_str();
    app.add_option("--config", arguments.config, "Maintenance, lowest version, blocked accounts and coupons")
        ->type_name("FILE");
    // Has no check for a positive number, unlike --workers, because 0 has a meaning of its own
    // here.
    app.add_option("--connections-per-address", arguments.perAddress,
                   "How many connections one client address may hold; 0 behind a proxy, which must bound them itself")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--workers", arguments.workers, "How many requests are answered at once")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--requests-per-account", arguments.perAccount,
                   "How many requests of one account are answered at once, the rest refused; 0 for no bound")
        ->type_name("N")
        ->capture_default_str();
    app.add_option("--lock-wait", arguments.lockWait,
                   "PostgreSQL: how long a request waits for a row that another holds, in milliseconds")
        ->type_name("MS")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--statement-time", arguments.statementTime,
                   "PostgreSQL: how long one statement may take, in milliseconds")
        ->type_name("MS")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--database-connections", arguments.databaseConnections,
                   "PostgreSQL: how many connections this server opens at most")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Zero is accepted here, while the other two PostgreSQL times must be positive.
    app.add_option("--connection-wait", arguments.connectionWait,
                   "PostgreSQL: how long a request waits for a connection when all are in use, in milliseconds")
        ->type_name("MS")
        ->capture_default_str();

    try {
        app.parse(argc, argv);
        // Inside the try block, so that a failed start is reported in the same way as a bad
        // argument.
        Serve(arguments);
    } catch (const CLI::Success& help) {
        // CLI11 throws Success for --help, and exit prints the text and returns 0. It derives from
        // std::exception, as ExtrasError does, so both must be caught before the general handler,
        // which would make asking for help a failure.
        return app.exit(help);
    } catch (const CLI::ExtrasError&) {
        // Not quoted, in case it is a URL with a password.
        fmt::print(stderr, "evermarch-server: unknown argument; see --help\n");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Also receives CLI11's other complaints, such as a value of 0 for --workers.
        fmt::print(stderr, "evermarch-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
