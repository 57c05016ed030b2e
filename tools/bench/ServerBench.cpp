// The server's speed is judged by ratios. Both sides of each are measured in turns within one benchmark,
// so that a busy machine or a slow disk weighs on them alike.

#include "backend/Backend.h"
#include "backend/Calendar.h"
#include "backend/Content.h"
#include "backend/HttpServer.h"
#include "bench/Stopwatch.h"
#include "engine/base/Files.h"
#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using backend::Backend;
using bench::Seconds;

constexpr int FewAccounts = 1'000;
constexpr int ManyAccounts = 100'000;
constexpr int Clients = 64;
constexpr int SavesPerTurn = 16 * Clients;
constexpr double Monday = 1'798'416'000;

// A SQLite file beside the package, since the temporary folder may be no disk at all.
class ScratchDatabase {
public:
    explicit ScratchDatabase(std::string_view name)
        : m_Path(fmt::format("{}-bench-{}-{}.db", engine::PackageFolder(), name, getpid()))
    {
        sqlite3_open(m_Path.c_str(), &m_Handle);
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }

    ~ScratchDatabase()
    {
        sqlite3_close(m_Handle);
        std::filesystem::remove(m_Path);
    }

    const std::string& Path() const { return m_Path; }
    sqlite3* Handle() const { return m_Handle; }

    // The first column of the rows.
    std::vector<std::string> Run(const std::string& sql) const
    {
        std::vector<std::string> column;
        const auto collect = [](void* list, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(values[0]);
            return 0;
        };
        if (sqlite3_exec(m_Handle, sql.c_str(), collect, &column, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_Handle));
        return column;
    }

private:
    std::string m_Path;
    sqlite3* m_Handle = nullptr;
};

// A schema of its own on the PostgreSQL that scripts/with-postgres starts; none without one.
class ScratchSchema {
public:
    ScratchSchema()
    {
        if (const char* server = std::getenv("EVERMARCH_TEST_POSTGRES"))
            m_Server = server;
        if (!m_Server.empty())
            Run("CREATE SCHEMA " + m_Name);
    }

    ~ScratchSchema()
    {
        if (!m_Server.empty())
            Run("SET client_min_messages = warning; DROP SCHEMA " + m_Name + " CASCADE");
    }

    [[nodiscard]] bool Exists() const { return !m_Server.empty(); }

    // An outage as the server sees it: the database ends every connection and lets no new one in. A database
    // cannot be closed from inside, so this is done from another.
    void Refuse(bool refuse) const
    {
        constexpr std::string_view Usual = "/postgres?";
        std::string other = m_Server;
        other.replace(other.find(Usual), Usual.size(), "/template1?");
        PGconn* connection = PQconnectdb(other.c_str());
        PQclear(PQexec(connection, fmt::format("ALTER DATABASE postgres WITH ALLOW_CONNECTIONS {}", !refuse).c_str()));
        if (refuse)
            PQclear(PQexec(connection,
                           "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'postgres'"));
        PQfinish(connection);
    }

    [[nodiscard]] std::string Url() const
    {
        const char joint = m_Server.find('?') == std::string::npos ? '?' : '&';
        return fmt::format("{}{}options=-csearch_path%3D{}", m_Server, joint, m_Name);
    }

private:
    void Run(const std::string& sql) const
    {
        PGconn* connection = PQconnectdb(m_Server.c_str());
        PQclear(PQexec(connection, sql.c_str()));
        PQfinish(connection);
    }

    std::string m_Server;
    std::string m_Name = fmt::format("bench{}", getpid());
};

// A case whose argument is 1 runs on PostgreSQL's scratch schema, and 0 on SQLite. Without a PostgreSQL to run
// on, the first is skipped.
bool SkippedWithoutPostgres(benchmark::State& state, const ScratchSchema& schema)
{
    if (state.range(0) != 1 || schema.Exists())
        return false;
    state.SkipWithError("run under scripts/with-postgres");
    return true;
}

std::optional<std::string> DatabaseOf(const benchmark::State& state, const ScratchSchema& schema)
{
    return state.range(0) == 1 ? std::optional(schema.Url()) : std::nullopt;
}

struct Post {
    std::string path;
    std::string body;
};

// A server whose players are all in one channel and on all four boards. Player n's device is called n.
// Its accounts are kept in a SQLite file, or in the PostgreSQL database given.
class World {
public:
    explicit World(int players, const std::optional<std::string>& postgres = std::nullopt)
        : m_Players(players),
          m_Database(postgres ? std::nullopt : std::optional<ScratchDatabase>(std::to_string(players))),
          m_Backend({.package = engine::PackageFolder(),
                     .database = postgres ? *postgres : m_Database->Path(),
                     .log = [this](std::string_view line) { m_LogBytes += line.size() + 1; }},
                    [this] { return m_Now; })
    {
        for (int player = 0; player < std::min(players, FewAccounts); ++player)
            Enrol(player);
        if (players > FewAccounts)
            Multiply(players / FewAccounts);
    }

    Backend& Server() { return m_Backend; }

    // What the server has logged so far.
    [[nodiscard]] std::size_t LogBytes() const { return m_LogBytes; }
    void NextDay() { m_Now += backend::Day::Seconds; }

    // Visits every player once in so many turns, in no useful order.
    int PlayerOf(std::int64_t turn) const { return static_cast<int>(turn * 7919 % m_Players); }

    Post Login(int player) const
    {
        return Sealed("Login", fmt::format(R"({{"Version":1,"UUID":"{0}","Type":"UUID","ID":"{0}"}})", player));
    }

    // Always a new amount, or SQLite would have nothing to write.
    Post Save(int player)
    {
        return Request(player, "UpsertResource", fmt::format(R"("R_IDX":2,"R_CntPrev":{},"R_Cnt":1)", ++m_Saves));
    }
    // A request of the first player's that is meant to be refused.
    Post Refused(std::string_view endpoint, std::string_view members) const
    {
        return endpoint == "Login" ? Sealed(endpoint, fmt::format("{{{}}}", members)) : Request(0, endpoint, members);
    }

    Post Points(int player) const { return Request(player, "UpdateTable", R"("Table":"T_Player","BattlePoint":1)"); }
    Post Ranking(int player) const { return Request(player, "SelectRanking", R"("R_Type":0,"Channel":1)"); }
    Post Channel(int player, int channel) const
    {
        return Request(player, "UpdateTable", fmt::format(R"("Table":"T_Login","Channel":{})", channel));
    }
    // A fairy album of 3,800 rows, about as many as a 16 KB body holds.
    Post Fairies(int player) const
    {
        constexpr int Rows = 3'800;
        std::string list = "0";
        for (int row = 1; row < Rows; ++row)
            list += ",0";
        return Request(player, "UpdateFairy", fmt::format(R"("FairyAlbums":[{}])", list));
    }

    std::string Send(const Post& post) { return m_Backend.Handle({"POST", post.path, post.body}).body; }

    [[nodiscard]] bool Served(const std::string& reply) const
    {
        return wire::CryptUtil::AESDecryptString(reply, m_PassPhrase).value_or("").find("\"Data\"") !=
               std::string::npos;
    }

    // A refusal would be quick, and no measure of anything.
    void RequireServed(const std::string& reply) const
    {
        if (!Served(reply))
            throw std::runtime_error("the server did not serve a request");
    }

private:
    Post Sealed(std::string_view endpoint, std::string_view json) const
    {
        return {fmt::format("/{}.php", endpoint), wire::SealRequest(json, m_PassPhrase)};
    }

    Post Request(int player, std::string_view endpoint, std::string_view members) const
    {
        return Sealed(endpoint, fmt::format(R"({{"Server":0,"UUID":"{}","IDX":{},{}}})", player,
                                            backend::FirstAccount + player, members));
    }

    void Enrol(int player)
    {
        const auto season = backend::Day::At(m_Now).Week();
        for (const Post& post :
             {Login(player), Request(player, "UpdateTable", R"("Table":"T_Login","Channel":1)"),
              Request(player, "UpdateTable",
                      fmt::format(R"("Table":"T_Player","Resurrection":{},"BattlePoint":{})", player % 50, player * 5)),
              Request(player, "UpsertTable",
                      fmt::format(R"("Table":"T_AchievementValue","A_Category":2,"A_Type":7,"A_Value":{})", player)),
              Request(player, "UpdateColosseum",
                      fmt::format(R"("ColosseumNum":{},"C_Win":1,"C_Cnt":1,"C_Score":{},"C_HeroSlot0":1,)"
                                  R"("C_HeroSlot1":2,"C_HeroSlot2":3,"C_HeroSlot3":-1)",
                                  season, player * 3))})
            RequireServed(Send(post));
    }

    // Copies the enrolled players inside the database; enrolling them all would take minutes.
    void Multiply(int factor)
    {
        const auto digest = [](sqlite3_context* context, int, sqlite3_value** player) {
            sqlite3_result_text(context, wire::Sha256Hex(std::to_string(sqlite3_value_int(*player))).c_str(), -1,
                                SQLITE_TRANSIENT);
        };
        sqlite3_create_function(m_Database->Handle(), "digest", 1, SQLITE_UTF8, nullptr, digest, nullptr, nullptr);
        m_Database->Run(fmt::format(R"(BEGIN;
            CREATE TEMP TABLE Copy AS WITH RECURSIVE n(by) AS (SELECT {0} UNION ALL SELECT by + {0} FROM n LIMIT {1} - 1) SELECT by FROM n;
            INSERT INTO Account SELECT id + by, loginType, digest(id + by - {2}), digest(id + by - {2}), channel,
                firstDay, lastDay, attendance, nextMail FROM Copy CROSS JOIN Account;
            UPDATE Tally SET players = players * {1})",
                                    FewAccounts, factor, backend::FirstAccount));
        for (const std::string& table : m_Database->Run(
                 "SELECT t.name FROM sqlite_master t, pragma_table_info(t.name) c WHERE c.name = 'account'")) {
            const std::string columns = m_Database->Run(
                fmt::format("SELECT group_concat(name) FROM pragma_table_info('{}') WHERE cid > 0", table))[0];
            m_Database->Run(
                fmt::format("INSERT INTO {0} SELECT account + by, {1} FROM Copy CROSS JOIN {0}", table, columns));
        }
        m_Database->Run("COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
    }

    const std::string m_PassPhrase = backend::LoadContent(engine::PackageFolder()).envelopePassPhrase;
    int m_Players;
    std::atomic<int> m_Saves = 0;
    std::atomic<std::size_t> m_LogBytes = 0;
    double m_Now = Monday;
    std::optional<ScratchDatabase> m_Database;
    Backend m_Backend;
};

// One player's connection, kept open as the game keeps it, from the loopback address given or the usual one.
class Client {
public:
    Client() = default;
    explicit Client(const std::string& from)
    {
        curl_easy_setopt(m_Curl.get(), CURLOPT_INTERFACE, ("host!" + from).c_str());
    }

    void Send(const std::string& url, const Post& post)
    {
        m_Replies.emplace_back();
        curl_easy_setopt(m_Curl.get(), CURLOPT_URL, (url + post.path.substr(1)).c_str());
        curl_easy_setopt(m_Curl.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(m_Curl.get(), CURLOPT_POSTFIELDS, post.body.c_str());
        curl_easy_setopt(m_Curl.get(), CURLOPT_WRITEDATA, &m_Replies.back());
        curl_easy_setopt(
            m_Curl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* reply) {
                static_cast<std::string*>(reply)->append(bytes, count);
                return count;
            });
        curl_easy_perform(m_Curl.get());
    }

    const std::vector<std::string>& Replies() const { return m_Replies; }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Curl{curl_easy_init(), curl_easy_cleanup};
    std::vector<std::string> m_Replies;
};

double TimeBareUpserts(const ScratchDatabase& database)
{
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(database.Handle(),
                       "INSERT INTO Bare VALUES (?1, 0) ON CONFLICT DO UPDATE SET amount = amount + 1", -1, &upsert,
                       nullptr);
    const double seconds = Seconds([upsert] {
        for (int save = 0; save < SavesPerTurn; ++save) {
            sqlite3_bind_int(upsert, 1, save % Clients);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
    });
    sqlite3_finalize(upsert);
    return seconds;
}

double TimeSaves(World& world, std::vector<Client>& clients, const std::string& url)
{
    std::vector<Post> saves(SavesPerTurn);
    for (int save = 0; save < SavesPerTurn; ++save)
        saves[save] = world.Save(save % Clients);
    return Seconds([&] {
        std::array<std::jthread, Clients> threads;
        for (int client = 0; client < Clients; ++client)
            threads[client] = std::jthread([&, client] {
                for (int save = client; save < SavesPerTurn; save += Clients)
                    clients[client].Send(url, saves[save]);
            });
    });
}

// Target: a ratio of at least 0.6.
void ServerSavesOverHttp(benchmark::State& state)
{
    const ScratchDatabase bare("bare");
    bare.Run("CREATE TABLE Bare (player INTEGER PRIMARY KEY, amount REAL)");
    World world(Clients);
    const backend::HttpServer server(world.Server(), "127.0.0.1:0");
    std::vector<Client> clients(Clients);

    double bareSeconds = 0;
    double httpSeconds = 0;
    for ([[maybe_unused]] auto turn : state) {
        bareSeconds += TimeBareUpserts(bare);
        httpSeconds += TimeSaves(world, clients, server.Url());
    }
    for (const Client& client : clients)
        for (const std::string& reply : client.Replies())
            world.RequireServed(reply);

    const auto saves = static_cast<double>(state.iterations() * SavesPerTurn);
    state.counters["bare_per_s"] = saves / bareSeconds;
    state.counters["http_per_s"] = saves / httpSeconds;
    state.counters["ratio"] = bareSeconds / httpSeconds;
}
BENCHMARK(ServerSavesOverHttp)->Iterations(10)->Unit(benchmark::kMillisecond);

// Connections that each send a byte of a request every second and never finish it, as many as asked, from so
// many loopback addresses. One that the server drops is opened again at once. It gives up by itself after a while.
class SlowConnections {
public:
    static constexpr auto Longest = std::chrono::minutes(2);

    SlowConnections(const std::string& url, int count, int addresses = 40)
        : m_Port(static_cast<in_port_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
          m_Addresses(addresses),
          m_Sockets(count)
    {
        for (int index = 0; index < count; ++index)
            m_Sockets[index] = Open(index);
        m_Keeping = std::jthread([this](const std::stop_token& stop) { Keep(stop); });
    }

    ~SlowConnections()
    {
        m_Keeping = {};
        std::ranges::for_each(m_Sockets, close);
    }

    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;

    [[nodiscard]] int Reopened() const { return m_Reopened; }

private:
    // From 127.0.1.1 on, to keep within what the server allows one address.
    [[nodiscard]] int Open(int index) const
    {
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in from{AF_INET, 0, {htonl(INADDR_LOOPBACK + 0xff + 1 + index % m_Addresses)}};
        const sockaddr_in to{AF_INET, htons(m_Port), {htonl(INADDR_LOOPBACK)}};
        if (bind(connection, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            connect(connection, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
            throw std::runtime_error(fmt::format("cannot open a slow connection: {}", std::strerror(errno)));
        send(connection, "P", 1, MSG_NOSIGNAL);
        return connection;
    }

    void Keep(const std::stop_token& stop)
    {
        const auto end = std::chrono::steady_clock::now() + Longest;
        auto nextByte = std::chrono::steady_clock::now();
        std::vector<pollfd> polled(m_Sockets.size());
        while (!stop.stop_requested() && std::chrono::steady_clock::now() < end) {
            for (std::size_t index = 0; index < m_Sockets.size(); ++index)
                polled[index] = {m_Sockets[index], POLLIN, 0};
            poll(polled.data(), polled.size(), 100);
            std::array<char, 256> bytes{};
            for (std::size_t index = 0; index < m_Sockets.size(); ++index) {
                if (polled[index].revents == 0 || recv(m_Sockets[index], bytes.data(), bytes.size(), MSG_DONTWAIT) > 0)
                    continue;
                close(m_Sockets[index]);
                m_Sockets[index] = Open(static_cast<int>(index));
                ++m_Reopened;
            }
            if (std::chrono::steady_clock::now() >= nextByte) {
                for (const int connection : m_Sockets)
                    send(connection, "O", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                nextByte += std::chrono::seconds(1);
            }
        }
    }

    in_port_t m_Port;
    int m_Addresses;
    std::vector<int> m_Sockets;
    std::atomic<int> m_Reopened = 0;
    std::jthread m_Keeping;
};

// Each connection is a file at either end.
bool AllowConnections(int connections)
{
    constexpr rlim_t Others = 1'000;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= 2 * static_cast<rlim_t>(connections) + Others;
}

// Target: a ratio of at least 0.5. The slow connections are dropped once their requests are 10 s late, so the
// saves are measured for long enough to see that happen, and for as long without them.
void ServerSavesBesideSlowConnections(benchmark::State& state)
{
    constexpr int Slow = 8'000;
    constexpr auto Flooded = std::chrono::seconds(12);

    if (!AllowConnections(Slow)) {
        state.SkipWithError("the limit on open files is too low for so many connections");
        return;
    }

    World world(Clients);
    const backend::HttpServer server(world.Server(), "127.0.0.1:0");
    const auto timeSaves = [&] {
        std::vector<Client> clients(Clients);
        const double seconds = TimeSaves(world, clients, server.Url());
        for (const Client& client : clients)
            for (const std::string& reply : client.Replies())
                world.RequireServed(reply);
        return seconds;
    };

    double quietSeconds = 0;
    double quietSaves = 0;
    double floodedSeconds = 0;
    double floodedSaves = 0;
    double floodSeconds = 0;
    int reopened = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < Flooded;) {
            quietSeconds += timeSaves();
            quietSaves += SavesPerTurn;
        }

        const auto start = std::chrono::steady_clock::now();
        {
            const SlowConnections slow(server.Url(), Slow);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            while (std::chrono::steady_clock::now() - start < Flooded) {
                floodedSeconds += timeSaves();
                floodedSaves += SavesPerTurn;
            }
            reopened += slow.Reopened();
        }
        floodSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    state.counters["quiet_per_s"] = quietSaves / quietSeconds;
    state.counters["slow_per_s"] = floodedSaves / floodedSeconds;
    state.counters["ratio"] = (floodedSaves / floodedSeconds) / (quietSaves / quietSeconds);
    state.counters["dropped_per_s"] = reopened / floodSeconds;
}
BENCHMARK(ServerSavesBesideSlowConnections)->Iterations(3)->Unit(benchmark::kSecond);

// Players behind one address, more than its share, each on a connection that it keeps open and saving every two
// seconds, beside 33 hosts that each keep within their share and together fill every slot with trickling
// connections, and a player from another address who logs in ten times a second on a new connection each time.
// Targets: every save and login served, and every login answered within a second.
void ServerCrowds(benchmark::State& state)
{
    constexpr int Hosts = 33;
    constexpr int PerHost = 250;
    constexpr int Players = 300;
    constexpr auto Between = std::chrono::seconds(2);
    constexpr auto Crowded = std::chrono::seconds(30);
    constexpr auto LoginsEvery = std::chrono::milliseconds(100);
    constexpr double Patience = 1;  // seconds that a login may take
    const std::string behindOne = "127.0.2.1";

    if (!AllowConnections(Hosts * PerHost + Players)) {
        state.SkipWithError("the limit on open files is too low for so many connections");
        return;
    }
    const ScratchSchema schema;
    if (SkippedWithoutPostgres(state, schema))
        return;
    World world(Players + 1, DatabaseOf(state, schema));
    const backend::HttpServer server(world.Server(), "127.0.0.1:0");

    std::atomic<int> saves = 0;
    std::atomic<int> savesFailed = 0;
    int logins = 0;
    int loginsFailed = 0;
    int loginsLate = 0;
    double slowestLogin = 0;
    double seconds = 0;
    std::size_t logBytes = 0;
    int dropped = 0;
    for ([[maybe_unused]] auto turn : state) {
        const std::size_t logBefore = world.LogBytes();
        const auto start = std::chrono::steady_clock::now();
        const SlowConnections slow(server.Url(), Hosts * PerHost, Hosts);
        std::this_thread::sleep_for(std::chrono::seconds(1));

        const auto end = std::chrono::steady_clock::now() + Crowded;
        std::vector<std::jthread> players;
        for (int player = 0; player < Players; ++player)
            players.emplace_back([&, player] {
                Client client(behindOne);
                auto next = std::chrono::steady_clock::now() + Between * player / Players;
                while (next < end) {
                    std::this_thread::sleep_until(next);
                    client.Send(server.Url(), world.Save(player));
                    ++(world.Served(client.Replies().back()) ? saves : savesFailed);
                    next += Between;
                }
            });
        for (auto next = std::chrono::steady_clock::now(); next < end; next += LoginsEvery) {
            std::this_thread::sleep_until(next);
            Client client;
            const double took = Seconds([&] { client.Send(server.Url(), world.Login(Players)); });
            ++logins;
            loginsFailed += world.Served(client.Replies().back()) ? 0 : 1;
            loginsLate += took > Patience ? 1 : 0;
            slowestLogin = std::max(slowestLogin, took);
        }
        players.clear();
        dropped += slow.Reopened();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        logBytes += world.LogBytes() - logBefore;
    }
    state.counters["saves"] = saves.load();
    state.counters["saves_failed"] = savesFailed.load();
    state.counters["logins"] = logins;
    state.counters["logins_failed"] = loginsFailed;
    state.counters["logins_over_1s"] = loginsLate;
    state.counters["slowest_login_ms"] = slowestLogin * 1e3;
    state.counters["dropped_per_s"] = dropped / seconds;
    state.counters["log_bytes_per_s"] = static_cast<double>(logBytes) / seconds;
}
BENCHMARK(ServerCrowds)->ArgName("postgres")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// Refused requests that differ in what they refuse: every member of the player's row given a value of the wrong
// kind, out of range or not whole, and every table's first key left out of or given as text to the table
// endpoints. Together they make 99 kinds of refusal.
std::vector<Post> ManyKindsOfRefusal(const World& world)
{
    const std::array playerMembers{"Name",          "Lv",          "Exp",           "Quest",        "Temple",
                                   "AutoSkill",     "Stage",       "Floor",         "Resurrection", "Dungeon",
                                   "Tower",         "PlaySpeed",   "PlaySpeedTime", "FairyAlbum",   "FairyLv",
                                   "FairyWorkTime", "HeroSlot0",   "HeroSlot1",     "HeroSlot2",    "HeroSlot3",
                                   "T_HeroSlot0",   "T_HeroSlot1", "T_HeroSlot2",   "T_HeroSlot3"};
    const std::array<std::pair<const char*, const char*>, 18> tables{{
        {"T_AchievementChecker", "A_Category"},
        {"T_Artifact", "A_IDX"},
        {"T_ChargedItem", "CI_IDX"},
        {"T_Connection", "C_IDX"},
        {"T_Dungeone", "D_ContentType"},
        {"T_EventCheck", "E_IDX"},
        {"T_EventValue", "E_Type"},
        {"T_ExplorationHero", "EH_IDX"},
        {"T_ExplorationTime", "ET_IDX"},
        {"T_Hero", "H_IDX"},
        {"T_Mail", "M_IDX"},
        {"T_PlayerSkill", "S_IDX"},
        {"T_ResetItem", "RI_IDX"},
        {"T_Resource", "R_IDX"},
        {"T_SecretStore", "S_Tab"},
        {"T_StoreDaily", "PackageID"},
        {"T_Tutorial", "TutoName"},
        {"T_AchievementValue", "A_Category"},
    }};
    std::vector<Post> posts;
    for (const char* member : playerMembers)
        for (const char* value : {R"("x")", "-5", "0.5", "1e300", "[]"})
            posts.push_back(world.Refused("UpdateTable", fmt::format(R"("Table":"T_Player","{}":{})", member, value)));
    for (const char* endpoint : {"UpsertTable", "DeleteTable", "InsertTable", "UpdateTable"})
        for (const auto& [table, key] : tables) {
            posts.push_back(world.Refused(endpoint, fmt::format(R"("Table":"{}")", table)));
            posts.push_back(world.Refused(endpoint, fmt::format(R"("Table":"{}","{}":"x")", table, key)));
        }
    return posts;
}

// How fast the log grows under floods, each for half a minute, with clients that send as fast as they are
// answered: one address cycling through many kinds of refusal; one kind of refusal from 1,000 addresses; and, on
// PostgreSQL, 16 clients saving while the database refuses every connection. Target: under 1 KB a second.
void ServerLogUnderFloods(benchmark::State& state)
{
    constexpr int Threads = 16;
    constexpr int Addresses = 1'000;
    constexpr auto Flooded = std::chrono::seconds(30);

    const ScratchSchema schema;
    World world(Threads);
    std::optional<World> onPostgres;
    if (schema.Exists())
        onPostgres.emplace(Threads, schema.Url());
    const std::vector<Post> kinds = ManyKindsOfRefusal(world);
    const Post badLogin = world.Refused("Login", R"("Version":1,"UUID":"0","Type":"Nothing","ID":"0")");

    // Bytes a second, and requests a second.
    const auto flood = [&](World& target, const std::function<void(int thread, std::int64_t n)>& send) {
        const std::size_t before = target.LogBytes();
        std::atomic<std::int64_t> sent = 0;
        const double seconds = Seconds([&] {
            const auto end = std::chrono::steady_clock::now() + Flooded;
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < Threads; ++thread)
                threads.emplace_back([&, thread] {
                    for (std::int64_t n = thread; std::chrono::steady_clock::now() < end; n += Threads, ++sent)
                        send(thread, n);
                });
        });
        return std::pair(static_cast<double>(target.LogBytes() - before) / seconds,
                         static_cast<double>(sent) / seconds);
    };

    for ([[maybe_unused]] auto turn : state) {
        const auto [kindBytes, kindRate] = flood(world, [&](int, std::int64_t n) {
            const Post& post = kinds[n % kinds.size()];
            world.Server().Handle({"POST", post.path, post.body, "", "192.0.2.1"});
        });
        state.counters["requests_cycled"] = static_cast<double>(kinds.size());
        state.counters["kinds_bytes_per_s"] = kindBytes;
        state.counters["kinds_per_s"] = kindRate;

        const auto [addressBytes, addressRate] = flood(world, [&](int, std::int64_t n) {
            const std::string from = fmt::format("10.0.{}.{}", n % Addresses / 250, n % 250);
            world.Server().Handle({"POST", badLogin.path, badLogin.body, "", from});
        });
        state.counters["addresses_bytes_per_s"] = addressBytes;
        state.counters["addresses_per_s"] = addressRate;

        if (onPostgres) {
            schema.Refuse(true);
            const auto [outageBytes, outageRate] =
                flood(*onPostgres, [&](int thread, std::int64_t) { onPostgres->Send(onPostgres->Save(thread)); });
            schema.Refuse(false);
            state.counters["outage_bytes_per_s"] = outageBytes;
            state.counters["outage_faults_per_s"] = outageRate;
        }
    }
    if (!onPostgres)
        state.SkipWithError("the outage needs scripts/with-postgres; the other floods were measured");
}
BENCHMARK(ServerLogUnderFloods)->Iterations(1)->Unit(benchmark::kSecond);

// Pairs of players who swap channels at the same moment, each with a place on all four boards of both, on
// PostgreSQL: under scripts/with-postgres alone.
void ServerChannelSwapsOnPostgres(benchmark::State& state)
{
    constexpr int Pairs = 16;
    constexpr int SwapsPerTurn = 8;

    const ScratchSchema schema;
    if (!schema.Exists()) {
        state.SkipWithError("run under scripts/with-postgres");
        return;
    }
    World world(2 * Pairs, schema.Url());
    for (int player = 1; player < 2 * Pairs; player += 2)
        world.RequireServed(world.Send(world.Channel(player, 2)));

    double seconds = 0;
    for ([[maybe_unused]] auto turn : state)
        seconds += Seconds([&world] {
            std::vector<std::jthread> swapping;
            for (int player = 0; player < 2 * Pairs; ++player)
                swapping.emplace_back([&world, player] {
                    for (int swap = 0; swap < SwapsPerTurn; ++swap)
                        world.RequireServed(world.Send(world.Channel(player, 1 + (player + swap + 1) % 2)));
                });
        });
    state.counters["swaps_per_s"] = static_cast<double>(state.iterations() * 2 * Pairs * SwapsPerTurn) / seconds;
}
BENCHMARK(ServerChannelSwapsOnPostgres)->Iterations(10)->Unit(benchmark::kMillisecond);

// The times of requests, one after another on one kept-open connection each, from a few threads at once.
class Timed {
public:
    Timed(World& world, const std::string& url, int first, int count, std::chrono::steady_clock::duration length)
    {
        std::vector<std::jthread> players;
        std::mutex mutex;
        for (int player = first; player < first + count; ++player)
            players.emplace_back([&, player] {
                Client client;
                std::vector<double> logins;
                std::vector<double> saves;
                const Post login = world.Login(player);
                Post save = world.Save(player);
                for (const auto end = std::chrono::steady_clock::now() + length;
                     std::chrono::steady_clock::now() < end;) {
                    logins.push_back(Seconds([&] { client.Send(url, login); }));
                    saves.push_back(Seconds([&] { client.Send(url, save); }));
                }
                for (const std::string& reply : client.Replies())
                    world.RequireServed(reply);
                const std::scoped_lock lock(mutex);
                m_Logins.insert(m_Logins.end(), logins.begin(), logins.end());
                m_Saves.insert(m_Saves.end(), saves.begin(), saves.end());
            });
    }

    // In milliseconds.
    [[nodiscard]] double Login(double share) { return At(m_Logins, share); }
    [[nodiscard]] double Save(double share) { return At(m_Saves, share); }

private:
    static double At(std::vector<double>& times, double share)
    {
        std::ranges::sort(times);
        return 1e3 * times.at(static_cast<std::size_t>(share * static_cast<double>(times.size() - 1)));
    }

    std::vector<double> m_Logins;
    std::vector<double> m_Saves;
};

// Connections of one player that send the same request again as soon as it is answered, whatever the answer.
class Insistent {
public:
    Insistent(const std::string& url, const Post& post, int connections)
    {
        for (int connection = 0; connection < connections; ++connection)
            m_Threads.emplace_back([url, post](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    Client client;
                    for (int sent = 0; sent < 100 && !stop.stop_requested(); ++sent)
                        client.Send(url, post);
                }
            });
    }

private:
    std::vector<std::jthread> m_Threads;
};

// Another player's logins and saves, side by side in one run: as usual; while one account's row is held by another
// session, as a paused server would hold it, with that account sending saves over 16 connections (PostgreSQL
// alone: SQLite's writer holds the whole file); and while one account sends the longest fairy album a request
// holds, over 64 connections. Targets: p99 under 100 ms while the row is held, p50 under 250 ms in the flood.
void ServerBesideOneAccount(benchmark::State& state)
{
    constexpr int Players = 16;
    constexpr int Held = Players;
    constexpr auto Length = std::chrono::seconds(5);
    const bool onPostgres = state.range(0) == 1;

    const ScratchSchema schema;
    if (SkippedWithoutPostgres(state, schema))
        return;
    World world(Players + 1, DatabaseOf(state, schema));
    const backend::HttpServer server(world.Server(), "127.0.0.1:0");

    for ([[maybe_unused]] auto turn : state) {
        Timed usual(world, server.Url(), 0, Players, Length);
        state.counters["usual_login_p50_ms"] = usual.Login(0.5);
        state.counters["usual_login_p99_ms"] = usual.Login(0.99);
        state.counters["usual_save_p99_ms"] = usual.Save(0.99);

        if (onPostgres) {
            PGconn* holder = PQconnectdb(schema.Url().c_str());
            PQclear(PQexec(holder, "BEGIN"));
            PQclear(PQexec(
                holder,
                fmt::format("SELECT id FROM Account WHERE id = {} FOR UPDATE", backend::FirstAccount + Held).c_str()));
            std::optional<Timed> held;
            {
                const Insistent waiting(server.Url(), world.Save(Held), Players);
                held.emplace(world, server.Url(), 0, Players, Length);
            }
            PQclear(PQexec(holder, "ROLLBACK"));
            PQfinish(holder);
            state.counters["held_login_p99_ms"] = held->Login(0.99);
            state.counters["held_save_p99_ms"] = held->Save(0.99);
        }

        std::optional<Timed> flooded;
        {
            const Insistent flood(server.Url(), world.Fairies(Held), 64);
            flooded.emplace(world, server.Url(), 0, Players, Length);
        }
        state.counters["flood_login_p50_ms"] = flooded->Login(0.5);
        state.counters["flood_login_p99_ms"] = flooded->Login(0.99);
    }
}
BENCHMARK(ServerBesideOneAccount)->ArgName("postgres")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// Target for logins and saves: a ratio of at most 1.5.
void ServerAtScale(benchmark::State& state, Post (*request)(World&, int player), bool newDay = false)
{
    static std::array worlds{World(FewAccounts), World(ManyAccounts)};
    for (World& world : worlds)
        if (newDay)
            world.NextDay();

    std::array<double, 2> seconds{};
    for (std::int64_t turn = 0; state.KeepRunning(); ++turn) {
        for (std::size_t size = 0; size < worlds.size(); ++size) {
            World& world = worlds[size];
            const Post post = request(world, world.PlayerOf(turn));
            std::string reply;
            seconds[size] += Seconds([&] { reply = world.Send(post); });
            world.RequireServed(reply);
        }
    }
    const double toMicroseconds = 1e6 / static_cast<double>(state.iterations());
    state.counters["us_at_1k"] = seconds[0] * toMicroseconds;
    state.counters["us_at_100k"] = seconds[1] * toMicroseconds;
    state.counters["ratio"] = seconds[1] / seconds[0];
}
BENCHMARK_CAPTURE(
    ServerAtScale, FirstLoginOfTheDay, [](World& world, int player) { return world.Login(player); }, true)
    ->Iterations(FewAccounts);
BENCHMARK_CAPTURE(ServerAtScale, Login, [](World& world, int player) {
    return world.Login(player);
})->Iterations(FewAccounts);
BENCHMARK_CAPTURE(ServerAtScale, Save, [](World& world, int player) {
    return world.Save(player);
})->Iterations(FewAccounts);
BENCHMARK_CAPTURE(ServerAtScale, RankedSave, [](World& world, int player) {
    return world.Points(player);
})->Iterations(FewAccounts);
BENCHMARK_CAPTURE(ServerAtScale, Ranking, [](World& world, int player) {
    return world.Ranking(player);
})->Iterations(FewAccounts);

}  // namespace
