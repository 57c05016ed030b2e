#include "backend/Fixture.h"
#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"
#include "wire/TableFormat.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <thread>

namespace backend::test {
namespace {

using Protocol = ServerTest;
ON_BOTH_STORES(Protocol);

// A connection on which the given bytes have been sent.
int Connect(const std::string& url, std::string_view bytes)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(connection, bytes.data(), bytes.size()), std::ssize(bytes));
    return connection;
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
        {"InsertTable", R"({"Table": "T_Connection", "C_IDX": 1})"},
        {"DeleteTable", R"({"Table": "T_Hero", "H_IDX": 1})"},
        {"UpsertResource", R"({"R_IDX": 2, "R_CntPrev": 300, "R_Cnt": -301})"},
        {"UpsertResource", R"({"R_IDX": 2, "R_CntPrev": 1.7e308, "R_Cnt": 1.7e308})"},
        {"UpdateFairy", R"({"FairyAlbums": [1, [2]]})"},
        {"InsertMail", R"({"M_Name": 1, "M_Info": 1, "M_ItemType": 1, "M_ItemIDX": 10, "M_ItemValue": 1})"},
        {"SelectGacha", R"({"P_ID": 0, "P_Count": 12})"},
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

TEST_P(Protocol, StalledClientsHoldUpNobody)
{
    std::vector<int> stalled;
    for (int client = 0; client < 64; ++client)
        stalled.push_back(Connect(
            m_Server->Url(), client % 2 ? "POST /Log" : "POST /Login.php HTTP/1.1\r\nContent-Length: 99\r\n\r\nDa"));
    EXPECT_EQ(NewDevice("phone").Login()["IDX"], 1001);
    std::ranges::for_each(stalled, close);
}

TEST_P(Protocol, RacingRequestsMakeOneAccountAndLoseNoGain)
{
    constexpr int Racers = 8;
    constexpr int Gains = 10;
    std::vector<std::jthread> racers;
    for (int racer = 0; racer < Racers; ++racer)
        racers.emplace_back([this, racer] {
            const Device shared = NewPlayer("shared");
            const Device own = NewPlayer(std::to_string(racer));
            for (int gain = 0; gain < Gains; ++gain)
                for (const Device& device : {shared, own})
                    device.SetPlayer({{"BattlePoint", 1}});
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

}  // namespace
}  // namespace backend::test
