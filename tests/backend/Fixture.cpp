/*
 * Builds the world a backend test runs in and gives it the means to talk to the server. StoreTest
 * writes a small package and prepares a database, and ServerTest starts a backend and an HTTP
 * server on top of them. Requests from a Device pass through Ask or Verdict to Post, which adds
 * the common members, then to Exchange, which seals them, and to Fetch, which sends them. Login
 * has to come before other requests of a player, because it fills in the account that Post sends
 * and the season that tests pass on.
 */
#include "backend/Fixture.h"

#include "wire/CryptUtil.h"
#include "wire/Envelope.h"
#include "wire/TableFormat.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <fstream>

namespace backend::test {
namespace {

// WritePackage fills in the empty list of rivals. Tests rely on these values: a new player's first
// slot holds hero 1, and names begin with Walker.
constexpr const char* ServerContent = R"({
    "couponTitle": 70, "couponText": 71,
    "newAccount": {"namePrefix": "Walker", "party": [1, -1, -1, -1], "items": [[2, 300]],
        "heroes": [{"row": 1, "grade": 0, "awakening": 1}, {"row": 2, "grade": 0, "awakening": 0}]},
    "rivals": []
})";

// Kinds 0 and 3 have no hero, so that a sure one shows.
const std::map<std::string_view, std::string> Rows{
    {"Channel", "0\n1\n2"},
    {"ChargedItem", "0,5,600\n1,3,1800"},
    {"Gacha", "0,0,0,4,3\n1,0,2,5,1\n2,0,0,6,0\n3,2,1,7,1\n4,3,2,8,1"},
};

void WritePackage(const std::filesystem::path& package)
{
    std::filesystem::create_directories(package / "Server/tables");
    // The temporary streams here and below close at the end of their statement, so the files are
    // complete before a backend reads them. Version 7 is also what TryLogin sends.
    std::ofstream(package / "settings.json")
        << Json{{"version", 7}, {"passPhrases", {{"tables", TablesPhrase}, {"envelope", EnvelopePhrase}}}};

    Json content = Json::parse(ServerContent);
    // Rivals have this hero in all four slots, which is why their C_HeroSlot0 reads 3 on the
    // colosseum board.
    const Json hero{{"row", 3}, {"grade", 1}, {"awakening", 2}};
    for (const int score : {20, 40, 5000})
        content["rivals"].push_back({{"score", score},
                                     {"fighter",
                                      {{"name", fmt::format("Rival{}", score)},
                                       {"level", 9},
                                       {"fairy", 0},
                                       {"party", {hero, hero, hero, hero}},
                                       {"artifacts", Json::array()}}}});
    std::ofstream(package / "Server/content.json") << content;

    for (const std::string_view name : wire::TableNames) {
        // Tables without rows of their own get ten, each just a number from 0 to 9. The packed
        // text starts with the table's name on a line by itself.
        const std::string rows = Rows.contains(name) ? Rows.at(name) : "0\n1\n2\n3\n4\n5\n6\n7\n8\n9";
        std::ofstream(package / "Server/tables" / name)
            << wire::PackTable(name, fmt::format("{}\n{}", name, rows), TablesPhrase);
    }
}

}  // namespace

Response Fetch(const std::string& url, const std::optional<std::string>& body)
{
    Response response;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Ignores any proxy set in the environment, which could not reach a server on the loopback
    // address.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Keeps dot segments in the path, which curl would otherwise resolve before sending.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // The plus turns the lambda into the plain function pointer that this variadic call needs.
    // Returning anything but count would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* text) {
            static_cast<std::string*>(text)->append(bytes, count);
            return count;
        });
    // Setting the fields also turns the request into a POST. curl keeps the pointer without
    // copying, so body must live until the transfer is done.
    if (body)
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
    // Has to be a long, as curl writes one through the pointer. It stays 0 when the transfer fails
    // or times out.
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    response.status = static_cast<int>(status);
    return response;
}

Json Device::Exchange(const std::string& endpoint, const Json& members) const
{
    const Response response = Fetch(url + endpoint + ".php", wire::SealRequest(members.dump(), EnvelopePhrase));
    if (response.status == 0)
        return nullptr;
    EXPECT_EQ(response.status, Status::Ok) << endpoint << members;
    // A body that cannot be decrypted becomes null, like no answer at all, though the status check
    // above has then passed or already reported a failure.
    return Json::parse(wire::CryptUtil::AESDecryptString(response.body, EnvelopePhrase).value_or("null"));
}

Json Device::Post(const std::string& endpoint, Json members) const
{
    // The common members overwrite any of the same name in members. A test that wants to send
    // others must use Exchange.
    members.update({{"Server", 0}, {"UUID", uuid}, {"IDX", account}});
    return Exchange(endpoint, members);
}

Json Device::Ask(const std::string& endpoint, const Json& members) const
{
    // A failed check is recorded but does not stop the test. A null reply then turns into an
    // object here and the caller gets null as its data.
    Json reply = Post(endpoint, members);
    EXPECT_TRUE(reply.contains("Data") && !reply["Check"].contains("User")) << endpoint << members << reply;
    return reply["Data"];
}

std::string Device::Verdict(const std::string& endpoint, const Json& members) const
{
    return Post(endpoint, members).at("Check").value("User", "");
}

Json Device::TryLogin(const std::string& type, const std::string& id) const
{
    return Exchange("Login",
                    {{"Server", 0}, {"Version", 7}, {"UUID", uuid}, {"Type", type}, {"ID", id.empty() ? uuid : id}});
}

Json Device::Login(const std::string& type, const std::string& id)
{
    // Throws when the login was refused or unanswered, leaving account and season as they were.
    Json data = TryLogin(type, id).at("Data");
    account = data.at("IDX");
    season = data.at("Version").at(0).at("ColosseumNum");
    return data;
}

void Device::SetPlayer(Json members) const
{
    members["Table"] = "T_Player";
    Ask("UpdateTable", members);
}

void Device::Upsert(const std::string& table, Json members) const
{
    members["Table"] = table;
    Ask("UpsertTable", members);
}

void StoreTest::SetUp()
{
    const char* postgres = std::getenv("EVERMARCH_TEST_POSTGRES");
    if (GetParam() == Store::Postgres && !postgres)
        GTEST_SKIP() << "run under scripts/with-postgres";

    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string folder = std::filesystem::temp_directory_path() / "evermarch-backend-XXXXXX";
    m_Folder = mkdtemp(folder.data());
    WritePackage(m_Folder / "package");
    if (GetParam() == Store::Sqlite) {
        // The database lies inside the folder, so TearDown removes it along with the package.
        m_Database = m_Folder / "accounts.db";
        return;
    }

    // A schema of its own lets tests run side by side.
    m_Schema = fmt::format("test{}", getpid());
    // The given URL may already have parameters, and then the next one is joined with an
    // ampersand.
    const char joint = std::string_view(postgres).find('?') == std::string_view::npos ? '?' : '&';
    // The encoded search_path makes every connection with this URL work in the test's schema. The
    // options come last so that a test can append further settings.
    m_Database = fmt::format("{0}{1}application_name={2}&options=-csearch_path%3D{2}", postgres, joint, m_Schema);
    // This connection already names the schema in its search path, which PostgreSQL accepts before
    // the schema exists.
    Sql("CREATE SCHEMA " + m_Schema);
}

void StoreTest::TearDown()
{
    // Empty for SQLite and for skipped tests, which have no schema to drop. The raised message
    // level silences the notices that CASCADE gives about the objects it drops.
    if (!m_Schema.empty())
        Sql("SET client_min_messages = warning; DROP SCHEMA " + m_Schema + " CASCADE");
    if (!m_Folder.empty())
        std::filesystem::remove_all(m_Folder);
}

std::vector<std::string> StoreTest::Sql(const std::string& statement) const
{
    std::vector<std::string> column;
    if (GetParam() == Store::Sqlite) {
        sqlite3* db = nullptr;
        sqlite3_open(m_Database.c_str(), &db);
        // Called once per row. Returning 0 lets sqlite3_exec go on to the next.
        const auto collect = [](void* list, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), collect, &column, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        return column;
    }

    PGconn* db = PQconnectdb(m_Database.c_str());
    PGresult* result = PQexec(db, statement.c_str());
    // Covers a failed connection as well as a failed statement.
    EXPECT_STREQ(PQerrorMessage(db), "");
    for (int row = 0; row < PQntuples(result); ++row)
        column.emplace_back(PQgetvalue(result, row, 0));
    PQclear(result);
    PQfinish(db);
    return column;
}

void ServerTest::SetUp()
{
    StoreTest::SetUp();
    // A skip in StoreTest::SetUp returns from that function alone, so it has to be asked about
    // here before a backend is built without a package.
    if (IsSkipped())
        return;

    // The lock is shared with Log(), so a test can read the log while the server is still writing
    // lines.
    const auto log = [this](std::string_view line) {
        const std::scoped_lock lock(m_LogMutex);
        m_Log.append(line).append("\n");
    };
    m_Backend.emplace(Options{.package = m_Folder / "package", .database = m_Database, .seed = 1, .log = log},
                      [this] { return m_Now.load(); });
    m_Server.emplace(*m_Backend, "127.0.0.1:0");
}

void ServerTest::TearDown()
{
    // The server goes before the backend it was built on, and both before their database is
    // removed. Leaving this to the destructors would destroy m_Log first, as it is declared after
    // them, while the backend's log function still refers to it.
    m_Server.reset();
    m_Backend.reset();
    if (HasFailure())
        std::cout << "The server's log:\n" << Log();
    StoreTest::TearDown();
}

Device ServerTest::NewPlayer(const std::string& uuid, int channel) const
{
    Device device = NewDevice(uuid);
    device.Login();
    device.Ask("UpdateTable", {{"Table", "T_Login"}, {"Channel", channel}});
    return device;
}

std::string ServerTest::Log()
{
    const std::scoped_lock lock(m_LogMutex);
    return m_Log;
}

// Keeps the order of the list, so that a test can compare ranks and sorting as well as values. An
// object without the key throws.
Json Column(const Json& list, const std::string& key)
{
    Json column = Json::array();
    for (const Json& object : list)
        column.push_back(object.at(key));
    return column;
}

void ExpectMembers(const Json& actual, std::string_view expected)
{
    const Json members = Json::parse(expected);
    // Members of actual that are not expected are ignored, but nested values must match whole. The
    // default text keeps a missing member from passing as one that is null.
    for (const auto& [key, value] : members.items())
        EXPECT_EQ(actual.value(key, Json("(absent)")), value) << key;
}

// GoogleTest takes the last part of each test's name from this text, so it must stay free of
// spaces and punctuation.
void PrintTo(Store store, std::ostream* out)
{
    *out << (store == Store::Sqlite ? "Sqlite" : "Postgres");
}

}  // namespace backend::test
