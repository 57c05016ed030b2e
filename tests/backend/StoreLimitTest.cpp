#include "backend/Fixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace backend::test {
namespace {

bool IsServed(const Json& reply)
{
    return reply.is_object() && reply.contains("Data") && !reply["Check"].contains("User");
}

// A role of its own, which may hold only so many connections to the database at once.
class Pool : public ServerTest {
protected:
    void TearDown() override
    {
        m_Server.reset();
        m_Backend.reset();
        if (!m_Role.empty())
            Sql(fmt::format("REASSIGN OWNED BY {} TO CURRENT_USER; DROP ROLE {}", m_Role, m_Role));
        ServerTest::TearDown();
    }

    // Where the role reaches the test's schema, emptied and made its own.
    std::string Limited(int connections)
    {
        m_Server.reset();
        m_Backend.reset();
        m_Role = fmt::format("limited{}", getpid());
        const std::string schema = Sql("SELECT current_schema()").at(0);
        Sql(fmt::format("CREATE ROLE {0} LOGIN CONNECTION LIMIT {1}; SET client_min_messages = warning; "
                        "DROP SCHEMA {2} CASCADE; CREATE SCHEMA {2} AUTHORIZATION {0}",
                        m_Role, connections, schema));
        return fmt::format("{}&user={}", m_Database, m_Role);
    }

    void Restart(const std::string& database, const StoreLimits& limits)
    {
        m_Server.reset();
        m_Backend.reset();
        m_Backend.emplace(Options{.package = m_Folder / "package", .database = database, .seed = 1, .store = limits},
                          [this] { return m_Now.load(); });
        m_Server.emplace(*m_Backend, "127.0.0.1:0");
    }

    std::string m_Role;
};
INSTANTIATE_TEST_SUITE_P(On, Pool, testing::Values(Store::Postgres), testing::PrintToStringParamName());

// With fewer connections allowed than requests at once, each waits for a connection to come back.
TEST_P(Pool, AtTheDatabasesLimitRequestsTakeTurns)
{
    constexpr int Players = 8;
    constexpr int Rounds = 4;
    Restart(Limited(2), {.connections = 8});

    std::atomic<int> refused = 0;
    std::vector<std::jthread> players;
    for (int player = 0; player < Players; ++player)
        players.emplace_back([&, player] {
            for (int round = 0; round < Rounds; ++round) {
                Device device = NewDevice(fmt::format("phone{}-{}", player, round));
                const Json login = device.TryLogin();
                refused += IsServed(login) ? 0 : 1;
                if (IsServed(login))
                    device.account = login["Data"]["IDX"];
                refused += IsServed(device.Post("UpdateTable", {{"Table", "T_Player"}, {"Stage", round}})) ? 0 : 1;
            }
        });
    players.clear();
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM T_Player WHERE Stage = 3"), std::vector<std::string>{"8"});
}

TEST_P(Pool, ADatabaseWithNoConnectionToSpareSaysSo)
{
    const std::string database = Limited(0);
    try {
        Restart(database, {});
        ADD_FAILURE() << "the server started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no connection to spare"));
        EXPECT_THAT(error.what(), testing::HasSubstr("too many connections"));
    }
}

// A transaction waits for the only connection as long as it may, and no longer.
TEST_P(Pool, AWaitForAConnectionIsBounded)
{
    using std::chrono::milliseconds;
    const struct {
        milliseconds held, wait;
        bool served;
    } cases[] = {{milliseconds(50), milliseconds(5'000), true}, {milliseconds(1'000), milliseconds(100), false}};
    for (const auto& [heldFor, wait, served] : cases) {
        const milliseconds held = heldFor;  // a lambda cannot take a binding
        const std::unique_ptr<Database> database = OpenDatabase(m_Database, {.connections = 1, .connectionWait = wait});
        std::atomic<bool> holding = false;
        std::jthread holder([&] {
            database->Transact([&](Transaction&) {
                holding = true;
                std::this_thread::sleep_for(held);
            });
        });
        while (!holding)
            std::this_thread::yield();
        bool done = false;
        try {
            database->Transact([&](Transaction& db) { done = db.Get("SELECT 1").at(0).Int() == 1; });
        } catch (const Busy& busy) {
            EXPECT_THAT(busy.what(), testing::HasSubstr("came free"));
        }
        EXPECT_EQ(done, served) << held.count() << " ms held";
    }
}

using RowBounds = ServerTest;
ON_BOTH_STORES(RowBounds);

// An account holds no more of its own rows than the game can make: a new one beyond is refused, while a row it
// holds still takes changes.
TEST_P(RowBounds, ANewRowBeyondWhatTheGameMakesIsRefused)
{
    const Device phone = NewPlayer("phone");
    const struct {
        const char* fill;  // with the account as {0}
        const char *endpoint, *beyond, *within;
    } cases[] = {
        {"INSERT INTO T_Tutorial (account, TutoName) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
         "WHERE i < 19) SELECT {0}, 'T' || i FROM n",
         "UpsertTable", R"({"Table": "T_Tutorial", "TutoName": "T20"})",
         R"({"Table": "T_Tutorial", "TutoName": "T7"})"},
        {"INSERT INTO T_Artifact (account, A_IDX, A_Type, A_Enchant, A_Awaken, A_Equip) WITH RECURSIVE n(i) AS "
         "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) SELECT {0}, i, 1, 0, 0, 0 FROM n",
         "UpdateArtifact", R"({"A_IDX": 10000, "A_Type": 1, "A_Enchant": 0, "A_Awaken": 0, "A_Equip": 0, "A_Log": 0})",
         R"({"A_IDX": 9999, "A_Type": 2, "A_Enchant": 3, "A_Awaken": 0, "A_Equip": 0, "A_Log": 0})"},
        {"INSERT INTO T_Mail (account, M_IDX, M_Name, M_Info, M_Time, M_ItemType, M_ItemIDX, M_ItemValue) WITH "
         "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
         "SELECT {0}, i, 1, 1, 1.0e10, 0, 1, 5 FROM n",
         "InsertMail", R"({"M_Type": 0, "M_Name": 1, "M_Info": 1, "M_ItemType": 0, "M_ItemIDX": 1, "M_ItemValue": 5})",
         R"({"Table": "T_Mail", "M_IDX": 1000, "M_ItemValue": 2})"},
    };
    for (const auto& [fill, endpoint, beyond, within] : cases) {
        Sql(fmt::format(fmt::runtime(fill), phone.account));
        EXPECT_EQ(phone.Verdict(endpoint, Json::parse(beyond)), "Error") << beyond;
        const std::string changer = std::string_view(endpoint) == "InsertMail" ? "UpdateMail" : endpoint;
        EXPECT_EQ(phone.Verdict(changer, Json::parse(within)), "") << within;
    }
    EXPECT_THAT(Log(), testing::HasSubstr("T_Tutorial holds as many rows as the game can make"));
    EXPECT_THAT(Log(), testing::HasSubstr("the mailbox holds as many mails as the game can send"));
    EXPECT_EQ(phone.Ask("SelectMail", {{"M_Type", 0}})["Mail"].size(), 1000);
}

// The logs of rebirths and purchases take a day's worth of entries, and the next day as many again.
TEST_P(RowBounds, ALogTakesADaysWorthOfEntries)
{
    const Device phone = NewPlayer("phone");
    const struct {
        const char *fill, *entry;
    } cases[] = {
        {"INSERT INTO T_ResurrectionLog (account, entry, logged, R_Stage, R_AD, R_Diamond, R_Item) WITH RECURSIVE "
         "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT {0}, i, {1}, 50, 0, 1, 0 FROM n",
         R"({"Table": "T_ResurrectionLog", "Log": 1, "R_Stage": 50, "R_AD": 0, "R_Diamond": 1, "R_Item": 0})"},
        {"INSERT INTO T_PackageLog (account, entry, logged, P_IDX, P_MarketType, P_ProductID) WITH RECURSIVE "
         "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT {0}, i, {1}, 3, 0, '' FROM n",
         R"({"Table": "T_PackageLog", "Log": 1, "P_IDX": 3, "P_MarketType": 0, "P_ProductID": ""})"},
    };
    for (const auto& [fill, entry] : cases)
        Sql(fmt::format(fmt::runtime(fill), phone.account, m_Now.load()));
    for (const auto& [fill, entry] : cases)
        EXPECT_EQ(phone.Verdict("InsertTable", Json::parse(entry)), "Error") << entry;
    Wait(Day);
    for (const auto& [fill, entry] : cases)
        EXPECT_EQ(phone.Verdict("InsertTable", Json::parse(entry)), "") << entry;
    EXPECT_THAT(Log(), testing::HasSubstr("the log holds as many of today's entries as the game can make"));
}

}  // namespace
}  // namespace backend::test
