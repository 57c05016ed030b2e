#include "backend/Fixture.h"
#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"
#include "wire/TableFormat.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>

#include <functional>
#include <set>
#include <thread>

namespace backend::test {
namespace {

using Protocol = ServerTest;
ON_BOTH_STORES(Protocol);

// A connection from a loopback address on which the given bytes have been sent.
int Connect(const std::string& url, std::string_view bytes, const std::string& from = "127.0.0.1")
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{AF_INET, 0, {}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const sockaddr_in address{AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(connection, bytes.data(), bytes.size()), std::ssize(bytes));
    return connection;
}

// How many of the connections the server has closed, waiting until there are at least as many as expected, for
// up to so many tenths of a second.
int ClosedOf(const std::vector<int>& connections, int expected, int patience = 100)
{
    std::set<int> closed;
    for (int wait = 0; wait < patience && std::ssize(closed) < expected; ++wait) {
        std::vector<pollfd> open;
        for (const int connection : connections)
            if (!closed.contains(connection))
                open.push_back({connection, POLLIN, 0});
        poll(open.data(), open.size(), 100);
        std::array<char, 256> bytes{};
        for (const pollfd& polled : open)
            if (polled.revents != 0 && recv(polled.fd, bytes.data(), bytes.size(), MSG_DONTWAIT) <= 0)
                closed.insert(polled.fd);
    }
    return static_cast<int>(closed.size());
}

// Whether a request for the server list is answered on a connection that stays open, as the game's are.
bool Answered(int connection)
{
    const std::string_view request = "GET /serverlist HTTP/1.1\r\nHost: game\r\n\r\n";
    if (send(connection, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request))
        return false;
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string reply;
    std::array<char, 4096> bytes{};
    for (ssize_t got = 0; (got = recv(connection, bytes.data(), bytes.size(), 0)) > 0;) {
        reply.append(bytes.data(), got);
        const std::size_t head = reply.find("\r\n\r\n");
        const std::size_t length = reply.find("Content-Length: ");
        if (head != std::string::npos && length != std::string::npos &&
            reply.size() >= head + 4 + std::stoul(reply.substr(length + std::strlen("Content-Length: "))))
            return reply.starts_with("HTTP/1.1 200");
    }
    return false;
}

// A connection from the address whose first request has been answered, or -1.
int Kept(const std::string& url, const std::string& from)
{
    const int connection = Connect(url, "", from);
    if (Answered(connection))
        return connection;
    close(connection);
    return -1;
}

TEST_P(Protocol, TheServerListLeadsToTablesThatMatchTheirChecksums)
{
    m_Backend->Configure({.maintenance = true});
    const Json list = Json::parse(Fetch(m_Server->Url() + "serverlist").body);
    ExpectMembers(list, R"({"Version": 8, "Channel": 2})");

    const Response answer = Fetch(list["IP"]["Live"].get<std::string>() + "SelectCSV.php",
                                  wire::SealRequest(R"({"Server": 0, "Table": "T_CSVCheckSum"})", TablesPhrase));
    const Json tables =
        Json::parse(wire::CryptUtil::AESDecryptString(answer.body, TablesPhrase).value_or("")).at("Data");
    EXPECT_EQ(Column(tables, "CSV"), Json(wire::TableNames));
    for (const Json& table : tables)
        EXPECT_EQ(wire::Md5Hex(Fetch(list["CDN"]["Live"].get<std::string>() + table["CSV"].get<std::string>()).body),
                  table["CheckSum"]);
}

TEST_P(Protocol, WhatIsNoRequestGetsAnHttpRefusal)
{
    const struct {
        const char* path;
        std::optional<std::string> body;
        int status;
    } cases[] = {
        {"tables/../content.json", std::nullopt, Status::NotFound},
        {"tables/..%2F..%2Fsettings.json", std::nullopt, Status::NotFound},
        {"Admin.php", "", Status::NotFound},
        {"Login.php", std::nullopt, Status::MethodNotAllowed},
        {"Login.php", "", Status::BadRequest},
        {"Login.php", "Data=%%%", Status::BadRequest},
        {"Login.php", wire::SealRequest("{}", TablesPhrase), Status::BadRequest},
        {"Login.php", wire::SealRequest(std::string(5000, '[') + std::string(5000, ']'), EnvelopePhrase),
         Status::BadRequest},
        {"Login.php", wire::SealRequest(R"({"Version": 1e999})", EnvelopePhrase), Status::BadRequest},
        {"SelectCSV.php", wire::SealRequest(R"({"Table": "Account"})", TablesPhrase), Status::BadRequest},
        {"Login.php", std::string(Backend::LargestBody + 1, 'A'), Status::TooLarge},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(Fetch(m_Server->Url() + path, body).status, status) << path;

    // Sent in chunks, a body does not announce its length.
    const int chunked =
        Connect(m_Server->Url(), "POST /Login.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n8000\r\n" +
                                     std::string(0x8000, 'A') + "\r\n0\r\n\r\n");
    std::string answer(12, '\0');
    EXPECT_GT(read(chunked, answer.data(), answer.size()), 0);
    EXPECT_EQ(answer, "HTTP/1.1 413");
    close(chunked);
}

TEST_P(Protocol, AbsurdMembersAreRefusedAndChangeNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        // First, so that its line comes within the log's burst.
        {"SelectGacha", R"({"P_ID": 0, "P_Count": 12})"},
        {"UpdateTable", R"({"Table": "Account", "channel": 2})"},
        {"UpdateTable", R"({"Table": "T_Player", "Stage": 9, "Lv = 1, Exp": 5})"},
        {"UpdateTable", R"({"Table": "T_Player", "Stage": 9, "BattlePoint": -1})"},
        {"UpdateTable", R"({"Table": "T_Player", "Stage": "9"})"},
        {"UpdateTable", R"({"Table": "T_Player", "Stage": 9.5})"},
        {"UpdateTable", R"({"Table": "T_Player", "Exp": 4294967296})"},
        {"UpdateTable", R"({"Table": "T_Player", "HeroSlot0": 10})"},
        {"UpdateTable", R"({"Table": "T_Player", "C_Rank": 1})"},
        {"UpdateTable", R"({"Table": "T_Player", "Name": ""})"},
        {"UpdateTable", R"({"Table": "T_Player", "Name": "nul\u0000"})"},
        {"UpdateTable", R"({"Table": "T_Login", "Channel": 3})"},
        {"UpsertTable", R"({"Table": "T_Resource", "R_IDX": 1, "R_Cnt": 5})"},
        {"UpsertTable", R"({"Table": "T_EventCheck", "E_IDX": 1})"},
        {"UpsertTable", R"({"Table": "T_AchievementChecker", "A_Category": 2, "A_Num": 10, "A_Checker": 1})"},
        {"UpsertTable", R"({"Table": "T_AchievementChecker", "A_Category": 0, "A_Num": 10, "A_Checker": 1})"},
        {"InsertTable", R"({"Table": "T_Connection", "C_IDX": 1})"},
        {"DeleteTable", R"({"Table": "T_Hero", "H_IDX": 1})"},
        {"UpsertResource", R"({"R_IDX": 2, "R_CntPrev": 300, "R_Cnt": -301})"},
        {"UpsertResource", R"({"R_IDX": 2, "R_CntPrev": 1.7e308, "R_Cnt": 1.7e308})"},
        {"UpdateFairy", R"({"FairyAlbums": [1, [2]]})"},
        {"UpdateFairy", R"({"FairyAlbums": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9]})"},
        {"InsertMail", R"({"M_Name": 1, "M_Info": 1, "M_ItemType": 1, "M_ItemIDX": 10, "M_ItemValue": 1})"},
        {"SelectGacha", R"({"P_ID": 0, "P_Count": 0})"},
        {"SelectGacha", R"({"P_ID": 9, "P_Count": 1})"},
        {"SelectRanking", R"({"R_Type": 4, "Channel": 1})"},
        {"Out", R"({"Really": true})"},
    };
    Device phone = NewPlayer("secret-device-id");
    const Json before = phone.Login();
    for (const auto& [endpoint, members] : cases)
        EXPECT_EQ(phone.Verdict(endpoint, Json::parse(members)), "Error") << members;
    EXPECT_EQ(phone.Login(), before);

    EXPECT_THAT(Log(), testing::HasSubstr("/SelectGacha.php: P_Count is out of range"));
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(phone.uuid)));
}

// The count comes once the second is over, although nothing more is refused.
TEST_P(Protocol, TheCountOfABurstOfRefusalsIsWrittenAsItsSecondEnds)
{
    const Device phone = NewPlayer("phone");
    for (int refusal = 0; refusal < 3; ++refusal)
        EXPECT_EQ(phone.Verdict("Out", {{"Really", true}}), "Error");
    for (int wait = 0; wait < 50 && Log().find("more in the same second") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(Log(), testing::ContainsRegex(R"(\(from 127\.0\.0\.1, [12] more in the same second\))"));
}

TEST_P(Protocol, StalledClientsHoldUpNobody)
{
    std::vector<int> stalled;
    for (int client = 0; client < 64; ++client)
        stalled.push_back(Connect(
            m_Server->Url(), client % 2 ? "POST /Log" : "POST /Login.php HTTP/1.1\r\nContent-Length: 99\r\n\r\nDa"));
    EXPECT_EQ(NewDevice("phone").Login()["IDX"], 1001);
    std::ranges::for_each(stalled, close);
}

// The reply to a request sent until it is served. An account has only a few requests under way at once, and the
// game sends again what is refused.
Json Served(const std::function<Json()>& send)
{
    for (;;) {
        Json reply = send();
        if (!reply.at("Check").contains("User"))
            return reply.at("Data");
        EXPECT_EQ(reply["Check"]["User"], "Error");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_P(Protocol, RacingRequestsMakeOneAccountAndLoseNoGain)
{
    constexpr int Racers = 8;
    constexpr int Gains = 10;
    std::vector<std::jthread> racers;
    for (int racer = 0; racer < Racers; ++racer)
        racers.emplace_back([this, racer] {
            std::vector<Device> devices{NewDevice("shared"), NewDevice(std::to_string(racer))};
            for (Device& device : devices) {
                device.account = Served([&device] { return device.TryLogin(); }).at("IDX");
                Served([&device] { return device.Post("UpdateTable", {{"Table", "T_Login"}, {"Channel", 1}}); });
            }
            for (int gain = 0; gain < Gains; ++gain)
                for (const Device& device : devices)
                    Served([&device] {
                        return device.Post("UpdateTable", {{"Table", "T_Player"}, {"BattlePoint", 1}});
                    });
        });
    racers.clear();

    std::vector<int> expected(Racers + 1, Gains);
    expected.front() = Racers * Gains;
    const Device idle = NewPlayer("idle");
    idle.SetPlayer({{"BattlePoint", 0}});
    expected.push_back(0);
    const Json ranking = idle.Ask("SelectRanking", {{"R_Type", 3}});
    EXPECT_EQ(Column(ranking["Ranking"], "BattlePoint"), Json(expected));
    EXPECT_EQ(ranking["MyRank"], Racers + 2);
}

// A small server, so that a few connections can fill it. The store does not matter here.
class SlowClients : public ServerTest {
protected:
    HttpServer Start(std::chrono::milliseconds wholeRequest)
    {
        return {
            *m_Backend, "127.0.0.1:0", {.connections = 32, .connectionsPerAddress = 8, .wholeRequest = wholeRequest}};
    }

    // Whether the log holds the text, within a few seconds: a cut is logged just after the connection closes.
    bool Logged(std::string_view text)
    {
        for (int wait = 0; wait < 50 && Log().find(text) == std::string::npos; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Log().find(text) != std::string::npos;
    }
};
INSTANTIATE_TEST_SUITE_P(On, SlowClients, testing::Values(Store::Sqlite), testing::PrintToStringParamName());

TEST_P(SlowClients, OneAddressGetsNoMoreThanItsShare)
{
    const HttpServer server = Start(std::chrono::minutes(1));
    std::vector<int> slow;
    for (int client = 0; client < 40; ++client)
        slow.push_back(Connect(server.Url(), "POST /Login.php HTTP/1.1\r\n", "127.0.0.2"));
    EXPECT_EQ(ClosedOf(slow, 32), 32);
    EXPECT_EQ((Device{server.Url(), "phone"}.Login()["IDX"]), 1001);
    EXPECT_TRUE(Logged("refused a connection beyond the 8 that one address may hold, none of them "
                       "idle or late (from 127.0.0.2)"))
        << Log();
    std::ranges::for_each(slow, close);
}

// Many addresses that each keep within their share fill every slot. A newcomer from an address with fewer takes
// the place of a connection of the address that holds the most.
TEST_P(SlowClients, ManyAddressesWithinTheirShareLeaveRoomForOneWithFewer)
{
    const HttpServer server = Start(std::chrono::minutes(1));
    std::vector<int> busiest;
    std::vector<int> others;
    for (int client = 0; client < 32; ++client) {
        const int host = client < 16 ? 10 + client % 2 : 12 + client % 4;  // two addresses of 8, four of 4
        const int trickling = Kept(server.Url(), fmt::format("127.0.0.{}", host));
        constexpr std::string_view FirstLine = "POST /Login.php HTTP/1.1\r\n";
        send(trickling, FirstLine.data(), FirstLine.size(), MSG_NOSIGNAL);
        (client < 16 ? busiest : others).push_back(trickling);
    }

    others.push_back(Kept(server.Url(), "127.0.0.20"));
    others.push_back(Kept(server.Url(), "127.0.0.21"));
    EXPECT_THAT(others, testing::Not(testing::Contains(-1)));
    const Json login = Device{server.Url(), "phone"}.TryLogin();
    EXPECT_EQ(login.value("Data", Json::object()).value("IDX", 0), 1001);

    EXPECT_EQ(ClosedOf(busiest, 3), 3);
    EXPECT_EQ(ClosedOf(others, 1, 2), 0);
    EXPECT_TRUE(Logged("for a newer one when all 32 were taken (from 127.0.0.1")) << Log();
    std::ranges::for_each(busiest, close);
    std::ranges::for_each(others, close);
}

// Players behind one address, one more than its share, each with a connection that it keeps open and sends on
// again and again. Each time one finds its connection closed, it opens another, as the game does.
TEST_P(SlowClients, PlayersBehindOneAddressAreAllServed)
{
    constexpr int Players = 9;
    const HttpServer server = Start(std::chrono::minutes(1));
    std::vector<int> kept;
    for (int player = 0; player < Players; ++player)
        kept.push_back(Kept(server.Url(), "127.0.0.30"));
    EXPECT_THAT(kept, testing::Not(testing::Contains(-1)));
    EXPECT_EQ(ClosedOf(kept, 1), 1);
    EXPECT_EQ(ClosedOf({kept.front()}, 1, 1), 1) << "the oldest idle connection goes first";

    int served = 0;
    for (int round = 0; round < 3; ++round)
        for (int& connection : kept) {
            if (!Answered(connection)) {
                close(connection);
                connection = Kept(server.Url(), "127.0.0.30");
                served += connection != -1 ? 1 : 0;
                continue;
            }
            ++served;
        }
    EXPECT_EQ(served, 3 * Players);
    EXPECT_TRUE(Logged("refused to keep an idle connection, for a newer one from its address (from "
                       "127.0.0.30)"))
        << Log();
    std::ranges::for_each(kept, close);
}

// Hosts that trickle bytes into every connection are dropped once their requests are late, and a phone that
// sends its login slowly, but in time, gets in as soon as there is room.
TEST_P(SlowClients, TricklingRequestsAreDroppedAndASlowPhoneGetsIn)
{
    const HttpServer server = Start(std::chrono::seconds(3));
    std::vector<int> slow;
    for (int client = 0; client < 32; ++client)
        slow.push_back(Connect(server.Url(), "P", fmt::format("127.0.0.{}", 10 + client % 4)));
    std::jthread trickling([&slow](const std::stop_token& stop) {
        for (int byte = 0; byte < 150 && !stop.stop_requested(); ++byte) {
            for (const int connection : slow)
                send(connection, "O", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    const std::string body = wire::SealRequest(
        R"({"Server": 0, "Version": 7, "UUID": "phone", "Type": "UUID", "ID": "phone"})", EnvelopePhrase);
    const std::string request =
        fmt::format("POST /Login.php HTTP/1.1\r\nHost: game\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                    body.size(), body);
    std::string reply;
    for (int attempt = 0; attempt < 20 && reply.empty(); ++attempt) {
        const int phone = Connect(server.Url(), "");
        const timeval patience{.tv_sec = 10};
        setsockopt(phone, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        for (std::size_t sent = 0; sent < request.size(); sent += request.size() / 4 + 1) {
            send(phone, request.data() + sent, std::min(request.size() - sent, request.size() / 4 + 1), MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        std::array<char, 4096> bytes{};
        for (ssize_t got = 0; (got = recv(phone, bytes.data(), bytes.size(), 0)) > 0;)
            reply.append(bytes.data(), got);
        close(phone);
    }
    ASSERT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    const Json login = Json::parse(
        wire::CryptUtil::AESDecryptString(reply.substr(reply.find("\r\n\r\n") + 4), EnvelopePhrase).value_or("null"));
    EXPECT_EQ(login["Data"]["IDX"], 1001);

    EXPECT_EQ(ClosedOf(slow, 32), 32);
    EXPECT_TRUE(Logged("had not arrived within 3000 ms of its first byte (from 127.0.0.10")) << Log();
    trickling = {};
    std::ranges::for_each(slow, close);
}

}  // namespace
}  // namespace backend::test
