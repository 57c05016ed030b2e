/*
 * Plays whole requests against a running server, once per store, to check the ranking boards, the
 * choice of opponents and the change of season. A test makes players with NewPlayer, gives them
 * scores through Fight, SetPlayer or Upsert, and reads the outcome back through Ranking, Opponents
 * or Login. The three rivals of the fixture's package take places on the colosseum board, so
 * changing them shifts many of the ranks expected here. Seasons end because a test moves the
 * fixture's clock with Wait, while a device goes on sending the season of its last Login.
 */
#include "backend/Fixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace backend::test {
namespace {

// The rivals have 20, 40 and 5000 points.
using Contests = ServerTest;
ON_BOTH_STORES(Contests);

// Reports a result with hero in slot 1 and the other slots empty, so -1 gives a party of nobody.
// Channel is sent as 1 even for a player of channel 2, who still must not show on channel 1's
// board: what NewPlayer stored decides.
Json Fight(const Device& device, int score, int hero = 1)
{
    return device.Ask("UpdateColosseum", {{"ColosseumNum", device.season},
                                          {"C_Win", 2},
                                          {"C_Cnt", 3},
                                          {"C_Score", score},
                                          {"Channel", 1},
                                          {"C_HeroSlot0", -1},
                                          {"C_HeroSlot1", hero},
                                          {"C_HeroSlot2", -1},
                                          {"C_HeroSlot3", -1}});
}

Json Ranking(const Device& device, int tab)
{
    return device.Ask("SelectRanking", {{"R_Type", tab}, {"Channel", 1}});
}

Json Opponents(const Device& device, int reset)
{
    return device.Ask("SelectOpponent", {{"Reset", reset}, {"Channel", 1}}).at("Opponent");
}

TEST_P(Contests, EachChannelHasFourRankings)
{
    const auto play = [](const Device& device, int feat) {
        // Board 0 takes its score from category 2. The 999 under category 0 must not reach it, or
        // MyScore would not be 30.
        device.Upsert("T_AchievementValue", {{"A_Category", 2}, {"A_Type", 7}, {"A_Value", feat * 10}});
        device.Upsert("T_AchievementValue", {{"A_Category", 0}, {"A_Type", 7}, {"A_Value", 999}});
        device.SetPlayer({{"Resurrection", feat}, {"Lv", feat}, {"BattlePoint", feat}});
        // Battle points are added to those already there, so a feat of 3 shows as 3 + 100 = 103 on
        // board 3.
        device.SetPlayer({{"BattlePoint", 100}});
        Fight(device, feat * 10, 2);
    };
    const Device me = NewPlayer("me");
    play(me, 3);
    play(NewPlayer("better"), 7);
    play(NewPlayer("elsewhere", 2), 9);

    ExpectMembers(
        Ranking(me, 0),
        R"({"R_Type": 0, "MyRank": 2, "MyScore": 30, "MyName": "Walker1001", "MyLv": 3, "MyHero0": 1, "MyHero3": -1})");
    ExpectMembers(Ranking(me, 0)["Ranking"][0],
                  R"({"S_Rank": 1, "A_Value": 70, "Name": "Walker1002", "Lv": 7, "HeroSlot0": 1, "HeroSlot3": -1})");
    EXPECT_EQ(Column(Ranking(me, 1)["Ranking"], "Resurrection"), Json({7, 3}));
    EXPECT_EQ(Column(Ranking(me, 3)["Ranking"], "BattlePoint"), Json({107, 103}));
    EXPECT_EQ(Column(Ranking(me, 3)["Ranking"], "B_Rank"), Json({1, 2}));

    // Players and rivals share this board: 70 and 30 fall among 5000, 40 and 20, which puts 30
    // fourth. The 90 from channel 2 is absent.
    const Json colosseum = Ranking(me, 2);
    EXPECT_EQ(Column(colosseum["Ranking"], "C_Score"), Json({5000, 70, 40, 30, 20}));
    ExpectMembers(colosseum["Ranking"][0], R"({"C_Rank": 1, "Name": "Rival5000", "C_HeroSlot0": 3})");
    ExpectMembers(colosseum, R"({"MyRank": 4, "MyScore": 30, "MyHero0": -1, "MyHero1": 2})");

    // Who has neither fought nor gained a point this season stands on neither board, not at its head.
    const Device newcomer = NewPlayer("newcomer");
    for (const int tab : {2, 3})
        EXPECT_FALSE(Ranking(newcomer, tab).contains("MyRank")) << tab;
    // Board 1 does rank a newcomer, whose 0 stands behind 7 and 3.
    EXPECT_EQ(Ranking(newcomer, 1)["MyRank"], 3);
}

TEST_P(Contests, RanksAgreeWithCountingOnBothSidesOfEveryTallyBoundary)
{
    // The values sit just below, on and just above 64 and 4096, with two equal 63s to test ties.
    std::vector<int> scores{0, 1, 63, 63, 64, 65, 127, 4095, 4096, 4097, 4160, 300'000, 1'000'000'000};
    std::vector<Device> players;
    for (size_t player = 0; player < scores.size(); ++player)
        players.push_back(NewPlayer(std::to_string(player)));

    // The second round hands everyone their neighbour's score, so old scores must leave the
    // tallies as well as new ones enter: the player with 1'000'000'000 drops to 0, the one with 0
    // rises to 1.
    for (int round = 0; round < 2; ++round) {
        // All scores are stored before the first rank is read, since a rank depends on everyone
        // else's score.
        for (size_t player = 0; player < scores.size(); ++player)
            players[player].SetPlayer({{"Resurrection", scores[player]}});
        for (size_t player = 0; player < scores.size(); ++player)
            EXPECT_EQ(Ranking(players[player], 1)["MyRank"],
                      1 + std::ranges::count_if(scores, [&](int other) { return other > scores[player]; }));
        std::rotate(scores.begin(), scores.begin() + 1, scores.end());
    }
    // Equal scores share a rank and use up the next: both 63s are 10th, so 1 is 12th and 0 is
    // 13th.
    EXPECT_EQ(Column(Ranking(players[0], 1)["Ranking"], "R_Rank"), Json({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 13}));
}

// Players who swap channels at the same moment change the same tallies. PostgreSQL is made to wait long for
// a deadlock here, so that one would leave requests unanswered instead of being quietly run again.
TEST_P(Contests, PlayersSwappingChannelsAtOnceAreAllAnswered)
{
    constexpr int Pairs = 8;
    // Must be even for players to end where they began: player 0 goes to channels 2, 1, 2, 1.
    constexpr int Swaps = 4;
    // The fixture's PostgreSQL URL ends inside its options value, so this text adds a setting
    // there. The 40 seconds must stay above the 30 second timeout in Fetch: a deadlocked request
    // then gives up first, comes back as null and is not counted.
    const std::string database =
        GetParam() == Store::Postgres ? m_Database + "%20-cdeadlock_timeout%3D40s" : m_Database;
    Backend backend({.package = m_Folder / "package", .database = database}, [this] { return m_Now.load(); });
    const HttpServer server(backend, "127.0.0.1:0");

    std::vector<Device> players;
    for (int player = 0; player < 2 * Pairs; ++player) {
        // NewPlayer talks to the fixture's server. Changing the url sends later requests to the
        // second one, where the account is known because both use the same database.
        players.push_back(NewPlayer(std::to_string(player), 1 + player % 2));
        players.back().url = server.Url();
        players.back().SetPlayer({{"BattlePoint", 1}});
        Fight(players.back(), 1);
    }
    std::atomic<int> answered = 0;
    {
        // Leaving this block joins the threads, so answered is final when it is compared.
        std::vector<std::jthread> swapping;
        for (int player = 0; player < 2 * Pairs; ++player)
            swapping.emplace_back([&players, &answered, player] {
                for (int swap = 1; swap <= Swaps; ++swap)
                    if (players[player]
                            .Post("UpdateTable", {{"Table", "T_Login"}, {"Channel", 1 + (player + swap) % 2}})
                            .contains("Data"))
                        ++answered;
            });
    }
    EXPECT_EQ(answered, 2 * Pairs * Swaps);

    // Each has swapped back to where they began, on every board.
    for (const int tab : {0, 1, 2, 3})
        for (const int player : {0, 1})
            EXPECT_EQ(Ranking(players[player], tab)["Ranking"].size(), Pairs + (tab == 2 ? 3 : 0)) << tab;
}

TEST_P(Contests, OpponentsAreNearEasiestFirstAndKeptUntilAReset)
{
    const Device me = NewPlayer("me");
    EXPECT_EQ(Column(Opponents(me, 0), "Name"), Json({"Rival20", "Rival40", "Rival5000"}));

    Fight(me, 1000);
    // Neither of these two may be met, although 1001 and 1002 are closest to 1000: one is in
    // another channel, the other has four empty slots.
    Fight(NewPlayer("elsewhere", 2), 1001);
    Fight(NewPlayer("no party"), 1002, -1);
    std::map<int, Device> others;
    // The three nearest scores on either side of 1000 are candidates. 100 and 2000 come fourth on
    // their sides and must stay out.
    for (const int score : {100, 970, 980, 990, 1010, 1020, 1030, 2000}) {
        const Device other = others[score] = NewPlayer(std::to_string(score));
        other.Ask("UpdateArtifact", {{"A_IDX", 0}, {"A_Type", 5}, {"A_Enchant", 6}, {"A_Awaken", 2}, {"A_Equip", 1}});
        // Not equipped, so it must be missing from the Artifact list checked below.
        other.Ask("UpdateArtifact", {{"A_IDX", 1}, {"A_Type", 8}, {"A_Enchant", 0}, {"A_Awaken", 0}, {"A_Equip", 0}});
        Fight(other, score);
    }

    std::set<int> met;
    for (int refresh = 0; refresh < 12; ++refresh) {
        const Json list = Opponents(me, 1);
        const std::vector<int> scores = Column(list, "C_Score");
        EXPECT_TRUE(scores[0] < scores[1] && scores[1] < scores[2]) << list;
        EXPECT_EQ(Opponents(me, 0), list);
        met.insert(scores.begin(), scores.end());
    }
    EXPECT_EQ(met, (std::set{970, 980, 990, 1010, 1020, 1030}));

    const Json first = Opponents(me, 0)[0];
    ExpectMembers(first, R"({"Lv": 0, "Fairy": 0, "Artifact": [{"A_Type": 5, "A_Enchant": 6, "A_Awaken": 2}]})");
    ExpectMembers(first["C_HeroSlot"][0], R"({"H_IDX": -1})");
    // Hero 1 has the grade and awakening that the fixture's content gives to a new account.
    ExpectMembers(first["C_HeroSlot"][1], R"({"H_IDX": 1, "H_Grade": 0, "H_Awaken": 1})");
    EXPECT_EQ(first["C_Rank"], others[first["C_Score"]].Login()["C_Rank"]);

    // A player who has left must vanish even from a list that is being kept.
    others[first["C_Score"]].Ask("Out");
    const std::vector<int> ids = Column(Opponents(me, 0), "IDX");
    EXPECT_THAT(ids, testing::Each(testing::AllOf(testing::Gt(0), testing::Ne(first["IDX"].get<int>()))));
}

TEST_P(Contests, ANewSeasonIsAnnouncedOnceToARunningGame)
{
    const Device checking = NewPlayer("checking");
    const Device fighting = NewPlayer("fighting");
    // The device is const and keeps the season of its first login, so an OK after a Reset cannot
    // come from the device having learned the new season.
    const auto check = [&checking] { return checking.Ask("CheckColosseum", {{"ColosseumNum", checking.season}}); };
    ExpectMembers(Fight(checking, 30), R"({"Result": "OK", "Rank": 3})");
    Fight(fighting, 50);
    checking.Upsert("T_ChargedItem", {{"CI_IDX", 0}, {"CI_Cnt", 0}, {"CI_Time", 1}});
    EXPECT_EQ(check()["Result"], "OK");

    Wait(Week);
    // The fight that meets the new season is answered with Reset and its 61 points are dropped.
    // The next one's 11 therefore ranks fourth, behind 5000, 40 and 20.
    ExpectMembers(Fight(fighting, 61), R"({"Result": "Reset", "SaveRank": 2, "SaveScore": 50, "C_Score": 0})");
    ExpectMembers(Fight(fighting, 11), R"({"Result": "OK", "Rank": 4})");

    const Json reset = check();
    // The 30 was third when sent, but 50 came later: 5000, 50, 40, 30, 20 makes it fourth of five.
    ExpectMembers(reset, R"({"Result": "Reset", "SaveRank": 4, "SaveScore": 30, "SaveLast": 5,
        "C_Win": 0, "C_Cnt": 0, "C_Score": 0, "C_HeroSlot": [-1, 1, -1, -1]})");
    // The count set to 0 above is back at 5, the second number in row 0 of the fixture's
    // ChargedItem table.
    EXPECT_EQ(reset["ChargedItem"][0]["CI_Cnt"], 5);
    EXPECT_EQ(check()["Result"], "OK");

    Wait(Week);
    EXPECT_EQ(check()["Result"], "Reset");
}

TEST_P(Contests, SeasonResultsWaitForTheirPlayerAndAreClaimedOnce)
{
    Device me = NewPlayer("me");
    Fight(me, 45);
    me.SetPlayer({{"BattlePoint", 10}});
    NewPlayer("better").SetPlayer({{"BattlePoint", 11}});
    ExpectMembers(me.Login(),
                  R"({"C_Win": 2, "C_Cnt": 3, "C_Score": 45, "C_Rank": 2, "SaveRank": null, "SaveBattleRank": null})");

    Wait(3 * Week);
    me.SetPlayer({{"BattlePoint", 1}});
    // The results are those of the first week: 45 is second of 5000, 45, 40 and 20, as the other
    // player never fought, and 10 battle points are second to 11.
    ExpectMembers(me.Login(), R"({"C_Win": 0, "C_Score": 0, "SaveRank": 2, "SaveScore": 45, "SaveLast": 4,
        "SaveBattleRank": 2, "SaveBattleScore": 10, "SaveBattleLast": 2})");
    EXPECT_EQ(me.Ask("CheckColosseum", {{"ColosseumNum", me.season}})["Result"], "OK");
    // The new season starts from nothing, so this is 1 and not 10 + 1.
    EXPECT_EQ(Column(Ranking(me, 3)["Ranking"], "BattlePoint"), Json({1}));

    // Writing rank 0 claims a result. The two are claimed separately, so the battle rank is still
    // 2.
    me.SetPlayer({{"C_Rank", 0}});
    ExpectMembers(me.Login(), R"({"SaveRank": 0, "SaveBattleRank": 2})");
    me.SetPlayer({{"B_Rank", 0}});
    ExpectMembers(me.Login(), R"({"SaveBattleRank": 0})");
    Wait(Week);
    // The week just ended saw one battle point and no fight, so a new battle result appears while
    // SaveRank stays 0.
    ExpectMembers(me.Login(), R"({"SaveRank": 0, "SaveBattleRank": 1, "SaveBattleScore": 1})");
}

}  // namespace
}  // namespace backend::test
