#include "backend/Fixture.h"

#include <fstream>

namespace backend::test {
namespace {

using Rewards = ServerTest;
ON_BOTH_STORES(Rewards);

Json Mailbox(const Device& device)
{
    return device.Ask("SelectMail", {{"M_Type", 0}}).at("Mail");
}

void MailBoxes(const Device& device, int boxes)
{
    device.Ask("InsertMail", {{"M_Type", 0},
                              {"M_Name", 108},
                              {"M_Info", 109},
                              {"M_ItemType", 4},
                              {"M_ItemIDX", 14},
                              {"M_ItemValue", boxes}});
}

TEST_P(Rewards, MailIsOpenedDeletedAndExpiresForItsOwnerAlone)
{
    const Device owner = NewPlayer("owner");
    MailBoxes(owner, 3);
    Wait(Day);
    MailBoxes(owner, 7);
    MailBoxes(owner, 9);
    const Json mail = Mailbox(owner);
    ExpectMembers(mail[0], R"({"M_Name": 108, "M_Info": 109, "M_ItemType": 4, "M_ItemIDX": 14, "M_ItemValue": 3})");
    EXPECT_EQ(mail[0]["M_Time"], Wednesday + 30 * Day);

    // The game holds mail ids and amounts as doubles.
    const auto change = [&mail](const Device& device) {
        device.Ask("UpdateMail",
                   {{"Table", "T_Mail"}, {"M_IDX", mail[0]["M_IDX"].get<double>()}, {"M_ItemValue", 2.0}});
        device.Ask("DeleteTable", {{"Table", "T_Mail"}, {"M_IDX", mail[2]["M_IDX"].get<double>()}});
    };
    const Device stranger = NewPlayer("stranger");
    change(stranger);
    EXPECT_EQ(Mailbox(stranger), Json::array());
    EXPECT_EQ(Mailbox(owner), mail);

    change(owner);
    EXPECT_EQ(owner.Verdict("UpdateMail", {{"Table", "T_Mail"}, {"M_IDX", mail[0]["M_IDX"]}, {"M_ItemValue", 3}}),
              "Error");
    EXPECT_EQ(Column(Mailbox(owner), "M_ItemValue"), Json({2, 7}));
    Wait(29 * Day);
    EXPECT_EQ(Column(Mailbox(owner), "M_ItemValue"), Json({7}));
}

TEST_P(Rewards, GachaFollowsTheWeightsAndAFullDrawEndsWithAHero)
{
    const Device phone = NewPlayer("phone");
    const auto draw = [&phone](int kind, int count) {
        return phone.Ask("SelectGacha", {{"P_ID", kind}, {"P_Count", count}}).at("Gacha");
    };

    std::map<std::pair<int, int>, int> prizes;
    for (int round = 0; round < 100; ++round) {
        Json results = draw(0, 11);
        ASSERT_EQ(results.size(), 11U);
        ExpectMembers(results.back(), R"({"G_Type": 1, "G_ID": 7})");
        results.erase(10);
        for (const Json& result : results)
            ++prizes[{result["G_Type"], result["G_ID"]}];
    }
    EXPECT_EQ(prizes.size(), 2U) << "a weight of 0 is never drawn";
    EXPECT_NEAR((prizes[{0, 4}]), 750, 45);
    EXPECT_NEAR((prizes[{2, 5}]), 250, 45);

    EXPECT_NE(draw(0, 1).back()["G_Type"], 1);
    EXPECT_EQ(Column(draw(3, 11), "G_ID"), Json(std::vector(11, 8)));
}

TEST_P(Rewards, ACouponFromTheConfigurationPaysEachAccountOnce)
{
    const std::string file = m_Folder / "server.json";
    const auto configure = [&](std::string_view text) {
        std::ofstream(file) << text;
        m_Backend->Configure(LoadConfig(file));
    };
    configure(R"({"coupons": {"WELCOME123456789": {"expires": 1801137600,
        "rewards": [{"type": "item", "id": 1, "amount": 50}, {"type": "hero", "id": 9}]}}})");
    for (const char* faulty : {"{", "[]", R"({"maintainance": true})", R"({"blocked": "all"})",
                               R"({"coupons": {"SHORT": {"rewards": [{"type": "item"}]}}})",
                               R"({"coupons": {"WELCOME123456789": {"rewards": []}}})",
                               R"({"coupons": {"WELCOME123456789": {"rewards": [{"type": "hero", "id": 10}]}}})"})
        EXPECT_THROW(configure(faulty), std::runtime_error) << faulty;

    const auto redeem = [](const Device& device, const char* rest = "ELCOME123456789") {
        return device.Ask("CheckCoupon", {{"CT_Type", "W"}, {"CN_Num", rest}});
    };
    const Device first = NewPlayer("first");
    ExpectMembers(redeem(first), R"({"Result": "OK", "Title": 70, "Info": 71,
        "RewardType": [0, 1, -1], "RewardIDX": [1, 9, 0], "RewardValue": [50, 1, 0]})");
    ExpectMembers(redeem(first), R"({"Result": "Failed", "Error": "3"})");
    ExpectMembers(redeem(first, "一二三四五六七八九十一二三四五"), R"({"Result": "Failed", "Error": "0"})");
    ExpectMembers(redeem(NewPlayer("second")), R"({"Result": "OK"})");
    Wait(Day);
    ExpectMembers(redeem(NewPlayer("late")), R"({"Result": "Failed", "Error": "1"})");
}

}  // namespace
}  // namespace backend::test
