/*
 * Plays the game against the backend behind ServerLink and alters some of its replies, to see what
 * the client accepts, leaves out or refuses. A test registers the change first, then has the
 * client send the request, then lets the queue drain; Await does that last step for replies that
 * come back as a signal. A change is used up by one reply, so the retry after a refused login
 * meets the real answer. The count of restarts, the waiting state and the texts on screen tell a
 * refusal from a success.
 */
#include "game/core/ConfigMgr.h"
#include "game/server/AccountTest.h"
#include "text/common.h"
#include "text/title.h"

namespace game {

namespace {

class Replies : public AccountTest {
protected:
    // Makes the next reply of an endpoint carry this "Data".
    void Answer(const std::string& endpoint, const json& data)
    {
        // The data is captured by copy because the change runs later, when the request is sent,
        // and callers pass temporaries. Other members of the real reply stay as they are.
        link.Tamper(endpoint, [data](json& reply) { reply["Data"] = data; });
    }

    // The one record that a signal carries while the queue drains.
    template <class Record>
    Record Await(Signal<const Record&>& signal)
    {
        // Stays empty if the signal is silent, and value() then throws, which fails the test. If
        // the signal fires more than once, the last record wins.
        std::optional<Record> heard;
        sigc::connection listening = signal.connect([&](const Record& record) { heard = record; });
        Sent();
        // The slot refers to a local variable, so it must be gone before this method returns.
        listening.disconnect();
        return heard.value();
    }
};

}  // namespace

TEST_F(Replies, OnlyABuildOlderThanTheListedVersionUsesTheLiveServers)
{
    link.serverList = R"({"IP": {"Live": "http://live/", "Test": "http://test/"}, "Channel": "3",
                          "CDN": {"Live": "http://live/tables/", "Test": "http://test/tables/"}})"_json;
    // The number is added to the build's own version. With 1 the list is ahead of the build, which
    // gets the live address; with 0 or -1 the build is as new or newer and gets the test address.
    for (const auto& [newerBy, address] : {std::pair{1, "http://live/"}, {0, "http://test/"}, {-1, "http://test/"}}) {
        (*link.serverList)["Version"] = SystemMgr::GetVersion() + newerBy;
        Relogin();
        EXPECT_EQ(Config().GetIP(), address);
    }
}

TEST_F(Replies, TheLoginNamesTheDeviceAndToleratesWhatIsOptional)
{
    link.Tamper("Login.php", [](json& reply) {
        json& data = reply["Data"];
        for (const char* key :
             {"Fairy", "FairyLv", "FairyAlbum", "C_Rank", "C_Win", "EventDays", "EventEnd", "Tuto", "Secret_Store"})
            data.erase(key);
        // The rank is the word null as a string, not a JSON null; it must come out as -1 below.
        // The stage is a number in quotes and must still be read as 41.
        data["SaveRank"] = "null";
        data["Stage"] = "41";
        data["C_Score"] = "not looked at";
    });
    System().Restart();
    AwaitLogin();
    // One restart is the one asked for above. A second would mean that the login was refused and
    // tried again.
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(Player().GetStageFull(), 41);
    EXPECT_EQ(Player().GetColosseum().lastSeason.rank, -1);
    EXPECT_EQ(Player().GetEventEndText(), "0001-01-01 00:00");
    EXPECT_EQ(
        link.requests.front().members,
        json({{"Server", 0}, {"Version", 1}, {"UUID", "virtual-device"}, {"Type", "UUID"}, {"ID", "virtual-device"}}));
    // The reply had no Secret_Store, so the client fills the store itself and sends one row for
    // each slot.
    EXPECT_EQ(Sent("UpsertTable.php", {"S_Tab", "Num"}).size(), SecretStoreSlots);
}

TEST_F(Replies, ALoginThatLacksAKeyOrNamesAStrangeRowIsTriedAgain)
{
    const json good = State();
    // These go through merge_patch, where a null removes the key: the first case is a login
    // without a Stage. Arrays are replaced whole, so the one damaged row is then the entire list.
    for (const json& damage : {R"({"Stage": null})"_json, R"({"Stage": 2147483647})"_json, R"({"Lv": 1.5})"_json,
                               R"({"Version": []})"_json, R"({"HeroSlot2": 9999})"_json,
                               R"({"Resource": [{"R_IDX": -1, "R_Cnt": 1}]})"_json, R"({"SaveBattleRank": null})"_json,
                               R"({"Hero": [{"H_IDX": 0, "H_Lv": 0, "H_Grade": 0, "H_Awaken": 65536}]})"_json,
                               R"({"EventValue": [{"E_Type": 30, "E_Value": 1}]})"_json}) {
        const int before = Restarts();
        link.Tamper("Login.php", [&](json& reply) { reply["Data"].merge_patch(damage); });
        Relogin();
        // One restart comes from Relogin, the other from the refused reply. The second login
        // succeeds because the damage was used up by the first.
        EXPECT_EQ(Restarts() - before, 2) << damage;
        // The comparison is with the state before the first round, so anything that a damaged
        // reply left behind would show here, even rounds later. FirstAccess differs because this
        // is a repeated login on the same day.
        EXPECT_EQ(json::diff(good, State()), R"([{"op": "replace", "path": "/FirstAccess", "value": 0}])"_json);
    }
}

TEST_F(Replies, TheFirstLoginOfADayIsCountedAndDeliversTheDailyPackages)
{
    Player().SetStoreDaily(Tables().GetStore_DailyPackageID(1), 7);
    // Sends the purchase while it is still the first day; the backend shares the device's clock,
    // which the next line moves.
    Sent();
    Skip(24 * 3600);
    Relogin();
    EXPECT_TRUE(Player().Badges().attendance);
    EXPECT_EQ(Player().GetAchievementValue(AchievementCategory::Weekly, AchievementType::Logins), 2);

    Network().SelectMail();
    const std::vector<MailRecord> mails = Await(Network().mailReceived);
    // Stops here if the count is wrong, as both mails are used by index below.
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].reward, (Reward{RewardType::Item, ItemId::Stone, 80}));

    Network().UpdateMail(mails[0].id, 3);
    Network().DeleteMail(mails[1].id);
    // Asked for after the update and the deletion, so the new list must show both: one mail left,
    // its count down from 80 to 3.
    Network().SelectMail();
    const std::vector<MailRecord> left = Await(Network().mailReceived);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].reward.count, 3);
}

TEST_F(Replies, RankingsShowStagesFromOne)
{
    Player().SetStage(41);
    Player().AddResurrection();
    Player().SetPoint(5);
    Player().SetParty(PartyKind::Colosseum, {2, -1, -1, -1});
    Player().AddColosseumCnt();
    Player().AddColosseumWin(7);
    using enum RankingType;
    // A stage is stored from zero and shown from one, so 41 reads 42. The other three scores are
    // shown as stored.
    for (const auto& [type, score] : {std::pair{Stage, "42"}, {Rebirth, "1"}, {Colosseum, "7"}, {BattlePoints, "5"}}) {
        Network().SelectRanking(type);
        const RankingReply ranking = Await(Network().rankingReceived);
        EXPECT_EQ(ranking.mine.value().score, score);
        const auto row = std::ranges::find(ranking.rows, Player().GetName(), &RankingRow::name);
        ASSERT_NE(row, ranking.rows.end());
        EXPECT_EQ(row->score, score);
        // The colosseum board shows the party set for it above, the other boards the normal one.
        EXPECT_EQ(row->heroes[0], type == Colosseum ? 2 : 1);
    }
}

TEST_F(Replies, AnOwnScoreIsShownAsSentExceptOnTheStageBoard)
{
    Player().SetStage(41);
    Player().AddResurrection();
    link.Tamper("SelectRanking.php", [](json& reply) { reply["Data"]["MyScore"] = "12,5"; });
    Network().SelectRanking(RankingType::Rebirth);
    EXPECT_EQ(Await(Network().rankingReceived).mine.value().score, "12,5");

    // On the stage board the score is taken as a number and raised by one, without separators:
    // 1234567 becomes 1234568. The text sent for the rebirth board came through unchanged.
    link.Tamper("SelectRanking.php", [](json& reply) { reply["Data"]["MyScore"] = 1234567; });
    Network().SelectRanking(RankingType::Stage);
    EXPECT_EQ(Await(Network().rankingReceived).mine.value().score, "1234568");
}

TEST_F(Replies, EmptyOpponentsAreLeftOutAndNoOfferIsExplained)
{
    link.Tamper("SelectOpponent.php", [](json& reply) {
        // Replaces the whole entry, so that nothing but the index of -1 is left in it.
        reply["Data"]["Opponent"][0] = {{"IDX", -1}};
        reply["Data"]["Opponent"][1].erase("C_Score");
    });
    Network().SelectOpponent(OpponentList::Fresh);
    EXPECT_EQ(Await(Network().opponentsReceived).opponents.size(), 1);

    // This Data has no opponent list at all; the result alone must be enough to close the offer
    // and explain it.
    Answer("SelectOpponent.php", {{"Result", "Check"}});
    Network().SelectOpponent(OpponentList::Current);
    EXPECT_EQ(Await(Network().opponentsReceived).result, OpponentsReply::Result::Closed);
    EXPECT_TRUE(Shows(Text::NoOpponents));
}

TEST_F(Replies, ANewSeasonTakesThePlaceOfTheFightThatWasAskedFor)
{
    Player().AddColosseumCnt();
    Player().AddColosseumWin(50);
    // The 50 must reach the backend before the week passes, or they would not count for the season
    // that ends.
    Sent();
    Skip(7 * 24 * 3600);
    Network().CheckColosseum();
    Sent();
    EXPECT_TRUE(Shows(Text::NewSeason));
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Player().GetColosseumWin(), 0);
    EXPECT_EQ(Player().GetColosseum().lastSeason.score, 50);

    // A result that the client does not know must end the waiting too, or the screen would stay
    // blocked.
    Answer("CheckColosseum.php", {{"Result", "Perhaps"}});
    Network().CheckColosseum();
    Sent();
    EXPECT_FALSE(IsWaiting());
}

TEST_F(Replies, AGachaDrawIsGrantedWholeOrNotAtAll)
{
    Answer("SelectGacha.php",
           R"({"Gacha": [{"G_Type": 1, "G_ID": 0}, {}, {"G_Type": 1, "G_ID": 0}, {"G_Type": 2, "G_ID": 7},
                                            {"G_Type": 0, "G_ID": 20}, {"G_Type": 9, "G_ID": 0}]})"_json);
    // Eleven draws are asked for and six entries come back. The empty one and the one of type 9
    // are skipped, which leaves four; the second hero 0 is marked as a duplicate.
    Network().UpdateGacha(0, 11);
    const std::vector<GachaResult> draws = Await(Network().gachaDrawn);
    ASSERT_EQ(draws.size(), 4);
    EXPECT_FALSE(draws[0].duplicate);
    EXPECT_TRUE(draws[1].duplicate);
    EXPECT_EQ(Player().GetArtifactType(0), 7);
    EXPECT_EQ(Player().GetResource(20), Tables().GetEvent_Count(EventCount::GachaItemAmount));
    EXPECT_FALSE(IsWaiting());

    // Hero 5 is valid but 9999 is not. The bad entry restarts the game, and the good one before it
    // must not remain granted.
    Answer("SelectGacha.php", R"({"Gacha": [{"G_Type": 1, "G_ID": 5}, {"G_Type": 1, "G_ID": 9999}]})"_json);
    Network().UpdateGacha(0, 11);
    Sent();
    EXPECT_EQ(Restarts(), 1);
    EXPECT_FALSE(Player().HasHero(5));
}

TEST_F(Replies, ACouponIsMailedOnceAndEachRefusalHasItsMessage)
{
    backend::Config config;
    config.coupons["WELCOME123456789"] = {.rewards = {{backend::RewardType::Speed, 2, 600}}};
    config.coupons["TOOLATE123456789"] = {.rewards = {{backend::RewardType::Item, 2, 1}}, .expires = 1};
    link.server.Configure(config);

    Network().CheckCoupon("WELCOME123456789");
    EXPECT_EQ(Sent("InsertMail.php", {"M_ItemType", "M_ItemIDX", "M_ItemValue"}), "[[3,2,600]]"_json);
    EXPECT_TRUE(Shows(Text::RewardMailed));
    // The first code is refused because it was redeemed just above, so the order matters. The last
    // has 16 characters like the others but takes 18 bytes in UTF-8.
    for (const auto& [code, text] : {std::pair{"WELCOME123456789", Text::CouponUsed},
                                     {"TOOLATE123456789", Text::CouponExpired},
                                     {"永NKNOWN123456789", Text::CouponInvalid}}) {
        Network().CheckCoupon(code);
        EXPECT_EQ(Sent("InsertMail.php"), json::array());
        EXPECT_TRUE(Shows(text)) << code;
        EXPECT_FALSE(IsWaiting());
    }
}

TEST_F(Replies, AfterAWithdrawalTheNextAccountStartsFromNothing)
{
    Player().AddHero(5, HeroLog::Gacha);
    Player().AddArtifact(1, 1);
    Player().SetQuest(3);
    Network().Out();
    Run(2);
    EXPECT_EQ(Prefs().GetLoginType(), "None");
    EXPECT_FALSE(Player().GetCheckTime());

    // The next guest signs in within the same running game, so a hero, artifact or quest left in
    // memory would show up here.
    SignInAsGuest();
    EXPECT_FALSE(Player().HasHero(5));
    EXPECT_EQ(Player().GetArtifactCnt(), 0);
    EXPECT_EQ(Player().GetQuest(), 0);
}

}  // namespace game
