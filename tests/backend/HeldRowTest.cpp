#include "backend/Fixture.h"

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

// Another session holds one account's row, as a server paused in the middle of a request would. That account's
// requests, more of them than the server has threads, are refused while everyone else is served as usual.
TEST_P(HeldRow, DelaysOnlyItsOwnAccount)
{
    constexpr int Waiting = 16;
    constexpr int MostInStore = 2;
    constexpr auto Prompt = std::chrono::seconds(1);
    constexpr auto LongestHold = std::chrono::seconds(15);

    const Device held = NewPlayer("held");
    std::vector<Device> others;
    for (int other = 0; other < 4; ++other)
        others.push_back(NewPlayer(fmt::format("other{}", other)));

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
        for (Device& other : others) {
            Steady::time_point start = Steady::now();
            EXPECT_TRUE(IsServed(other.TryLogin()));
            times.push_back(Steady::now() - start);
            start = Steady::now();
            EXPECT_TRUE(IsServed(other.Post("UpdateTable", {{"Table", "T_Player"}, {"Stage", 3}})));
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
