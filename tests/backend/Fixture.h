#pragma once

#include "backend/Backend.h"
#include "backend/HttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace backend::test {

using Json = nlohmann::json;

inline constexpr const char* TablesPhrase = "for the tables";
inline constexpr const char* EnvelopePhrase = "for the envelope";

inline constexpr double Day = 24 * 60 * 60;
inline constexpr double Week = 7 * Day;
inline constexpr double Wednesday = 1'801'051'200;  // 2027-01-27 12:00 UTC

// A POST when there is a body, otherwise a GET. Status 0 when nobody answers.
Response Fetch(const std::string& url, const std::optional<std::string>& body = std::nullopt);

// One device talking to a server over HTTP, as the game does.
struct Device {
    std::string url;
    std::string uuid;
    int account = 0;
    int season = 0;

    // The whole reply to exactly these members; null when nobody answers.
    Json Exchange(const std::string& endpoint, const Json& members) const;

    // The whole reply to these members and the common ones.
    Json Post(const std::string& endpoint, Json members = Json::object()) const;

    // The "Data" of a reply whose check must pass.
    Json Ask(const std::string& endpoint, const Json& members = Json::object()) const;

    // The "User" of a reply's check; empty when the request was served.
    std::string Verdict(const std::string& endpoint, const Json& members = Json::object()) const;

    Json TryLogin(const std::string& type = "UUID", const std::string& id = "") const;
    Json Login(const std::string& type = "UUID", const std::string& id = "");
    void SetPlayer(Json members) const;
    void Upsert(const std::string& table, Json members) const;
};

enum class Store { Sqlite, Postgres };

// A small package and an empty database of the store under test. Without a PostgreSQL its tests are skipped.
class StoreTest : public testing::TestWithParam<Store> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first column of a statement's rows, seen past the server.
    std::vector<std::string> Sql(const std::string& statement) const;

    std::filesystem::path m_Folder;
    std::string m_Database;

private:
    std::string m_Schema;
};

// A server on a free port of the loopback address, whose clock stands still until a test moves it.
class ServerTest : public StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Device NewDevice(const std::string& uuid) const { return {m_Server->Url(), uuid}; }

    // A guest who has logged in and chosen a channel.
    Device NewPlayer(const std::string& uuid, int channel = 1) const;

    void Wait(double seconds) { m_Now = m_Now + seconds; }
    std::string Log();

    std::atomic<double> m_Now = Wednesday;
    std::optional<Backend> m_Backend;
    std::optional<HttpServer> m_Server;

private:
    std::mutex m_LogMutex;
    std::string m_Log;
};

// One member of every object in a list.
Json Column(const Json& list, const std::string& key);

// Expects every member of `expected`, which is JSON text, to stand so in `actual`.
void ExpectMembers(const Json& actual, std::string_view expected);

#define ON_BOTH_STORES(Suite)                                                                                          \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::Values(Store::Sqlite, Store::Postgres),                               \
                             testing::PrintToStringParamName())

void PrintTo(Store store, std::ostream* out);

}  // namespace backend::test
