#include "backend/Fixture.h"
#include "wire/CryptUtil.h"
#include "wire/Envelope.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace backend::test {
namespace {

using Steady = std::chrono::steady_clock;

// Only PostgreSQL has rows that another session can hold: SQLite's writer holds the whole file.
using HeldRow = ServerTest;
INSTANTIATE_TEST_SUITE_P(On, HeldRow, testing::Values(Store::Postgres), testing::PrintToStringParamName());

bool IsServed(const Json& reply)
{
    return reply.is_object() && reply.contains("Data") && !reply["Check"].contains("User");
}

// A player whose requests go over one connection, kept open between them, as the game's do.
class KeptOpen {
public:
    explicit KeptOpen(Device device) : m_Device(std::move(device))
    {
        curl_easy_setopt(m_Curl.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(m_Curl.get(), CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(m_Curl.get(), CURLOPT_WRITEDATA, &m_Body);
        curl_easy_setopt(
            m_Curl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* text) {
                static_cast<std::string*>(text)->append(bytes, count);
                return count;
            });
    }

    Json Post(const std::string& endpoint, Json members)
    {
        members.update({{"IDX", m_Device.account}});
        return Exchange(endpoint, std::move(members));
    }

    Json Login() { return Exchange("Login", {{"Version", 7}, {"Type", "UUID"}, {"ID", m_Device.uuid}}); }

private:
    // Null when nobody answers.
    Json Exchange(const std::string& endpoint, Json members)
    {
        members.update({{"Server", 0}, {"UUID", m_Device.uuid}});
        const std::string url = m_Device.url + endpoint + ".php";
        const std::string body = wire::SealRequest(members.dump(), EnvelopePhrase);
        curl_easy_setopt(m_Curl.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_Curl.get(), CURLOPT_POSTFIELDS, body.c_str());
        m_Body.clear();
        if (curl_easy_perform(m_Curl.get()) != CURLE_OK)
            return nullptr;
        return Json::parse(wire::CryptUtil::AESDecryptString(m_Body, EnvelopePhrase).value_or("null"));
    }

    Device m_Device;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Curl{curl_easy_init(), curl_easy_cleanup};
    std::string m_Body;
};

// Another session holds one account's row, as a server paused in the middle of a request would. That account's
// requests, more of them than the server has threads, are refused while everyone else is served as usual, on
// connections that were open before, which the server's threads share.
TEST_P(HeldRow, DelaysOnlyItsOwnAccount)
{
    constexpr int Waiting = 16;
    constexpr int MostInStore = 2;
    constexpr auto Prompt = std::chrono::seconds(1);
    constexpr auto LongestHold = std::chrono::seconds(15);

    const Device held = NewPlayer("held");
    std::vector<std::unique_ptr<KeptOpen>> others;
    for (int other = 0; other < 16; ++other) {
        others.push_back(std::make_unique<KeptOpen>(NewPlayer(fmt::format("other{}", other))));
        EXPECT_TRUE(IsServed(others.back()->Login()));
    }

    PGconn* holder = PQconnectdb(m_Database.c_str());
    PGconn* watcher = PQconnectdb(m_Database.c_str());
    PQclear(PQexec(holder, "BEGIN"));
    PQclear(PQexec(holder, fmt::format("SELECT id FROM Account WHERE id = {} FOR UPDATE", held.account).c_str()));

    std::vector<std::string> verdicts(Waiting);
    std::atomic<int> answered = 0;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < Waiting; ++sender)
        senders.emplace_back([&, sender] {
            const Json reply = held.Post("UpdateTable", {{"Table", "T_Player"}, {"Stage", 5}});
            verdicts[sender] = reply.is_object() ? reply["Check"].value("User", "") : "no answer";
            ++answered;
        });

    std::vector<Steady::duration> times;
    std::atomic<bool> othersDone = false;
    std::jthread playing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (const auto& other : others) {
            Steady::time_point start = Steady::now();
            EXPECT_TRUE(IsServed(other->Login()));
            times.push_back(Steady::now() - start);
            start = Steady::now();
            EXPECT_TRUE(IsServed(other->Post("UpdateTable", {{"Table", "T_Player"}, {"Stage", 3}})));
            times.push_back(Steady::now() - start);
        }
        othersDone = true;
    });

    // The sessions that wait for the held row are the account's share of the store's connections.
    int mostWaiting = 0;
    const Steady::time_point deadline = Steady::now() + LongestHold;
    while ((answered < Waiting || !othersDone) && Steady::now() < deadline) {
        PGresult* result = PQexec(watcher, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                                           "application_name = current_setting('application_name')");
        mostWaiting = std::max(mostWaiting, std::stoi(PQgetvalue(result, 0, 0)));
        PQclear(result);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int answeredWhileHeld = answered;
    PQclear(PQexec(holder, "ROLLBACK"));
    senders.clear();
    playing.join();
    PQfinish(holder);
    PQfinish(watcher);

    EXPECT_EQ(answeredWhileHeld, Waiting);
    EXPECT_EQ(verdicts, std::vector<std::string>(Waiting, "Error"));
    EXPECT_GE(mostWaiting, 1);
    EXPECT_LE(mostWaiting, MostInStore);
    for (const Steady::duration time : times)
        EXPECT_LT(time, Prompt);
    EXPECT_THAT(Log(), testing::HasSubstr("the account has as many requests under way as it may"));
    EXPECT_THAT(Log(), testing::HasSubstr("lock timeout"));

    // Once the row goes, so do the refusals.
    EXPECT_EQ(held.Verdict("UpdateTable", {{"Table", "T_Player"}, {"Stage", 6}}), "");
}

}  // namespace
}  // namespace backend::test
