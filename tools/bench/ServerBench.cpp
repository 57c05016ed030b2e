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

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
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

struct Post {
    std::string path;
    std::string body;
};

// A server whose players are all in one channel and on all four boards. Player n's device is called n.
class World {
public:
    explicit World(int players)
        : m_Players(players),
          m_Database(std::to_string(players)),
          m_Backend({.package = engine::PackageFolder(), .database = m_Database.Path()}, [this] { return m_Now; })
    {
        for (int player = 0; player < std::min(players, FewAccounts); ++player)
            Enrol(player);
        if (players > FewAccounts)
            Multiply(players / FewAccounts);
    }

    Backend& Server() { return m_Backend; }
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
    Post Points(int player) const { return Request(player, "UpdateTable", R"("Table":"T_Player","BattlePoint":1)"); }
    Post Ranking(int player) const { return Request(player, "SelectRanking", R"("R_Type":0,"Channel":1)"); }

    std::string Send(const Post& post) { return m_Backend.Handle({"POST", post.path, post.body}).body; }

    // A refusal would be quick, and no measure of anything.
    void RequireServed(const std::string& reply) const
    {
        if (wire::CryptUtil::AESDecryptString(reply, m_PassPhrase).value_or("").find("\"Data\"") == std::string::npos)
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
        sqlite3_create_function(m_Database.Handle(), "digest", 1, SQLITE_UTF8, nullptr, digest, nullptr, nullptr);
        m_Database.Run(fmt::format(R"(BEGIN;
            CREATE TEMP TABLE Copy AS WITH RECURSIVE n(by) AS (SELECT {0} UNION ALL SELECT by + {0} FROM n LIMIT {1} - 1) SELECT by FROM n;
            INSERT INTO Account SELECT id + by, loginType, digest(id + by - {2}), digest(id + by - {2}), channel,
                firstDay, lastDay, attendance, nextMail FROM Copy CROSS JOIN Account;
            UPDATE Tally SET players = players * {1})",
                                   FewAccounts, factor, backend::FirstAccount));
        for (const std::string& table : m_Database.Run(
                 "SELECT t.name FROM sqlite_master t, pragma_table_info(t.name) c WHERE c.name = 'account'")) {
            const std::string columns = m_Database.Run(
                fmt::format("SELECT group_concat(name) FROM pragma_table_info('{}') WHERE cid > 0", table))[0];
            m_Database.Run(
                fmt::format("INSERT INTO {0} SELECT account + by, {1} FROM Copy CROSS JOIN {0}", table, columns));
        }
        m_Database.Run("COMMIT; PRAGMA wal_checkpoint(TRUNCATE)");
    }

    const std::string m_PassPhrase = backend::LoadContent(engine::PackageFolder()).envelopePassPhrase;
    int m_Players;
    int m_Saves = 0;
    double m_Now = Monday;
    ScratchDatabase m_Database;
    Backend m_Backend;
};

// One player's connection, kept open as the game keeps it.
class Client {
public:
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
