/*
 * Follows accounts from their first login to their withdrawal by sending requests as devices and
 * comparing the JSON replies. Most tests save something through one endpoint and read it back with
 * a later login, because that reply lists the account's state. Time passes through Wait, so the
 * day, week and month limits can be placed exactly. The tests take the store as a parameter and
 * branch on it where SQLite and PostgreSQL need different queries.
 */
#include "backend/Fixture.h"

#include <functional>

namespace backend::test {
namespace {

using Accounts = ServerTest;
ON_BOTH_STORES(Accounts);

// Pins down a fresh account. The other tests build on these values, such as the first number 1001,
// the 300 of resource 2 and the two heroes.
TEST_P(Accounts, StartAsTheContentSays)
{
    ExpectMembers(NewDevice("phone").Login(), R"({
        "IDX": 1001, "Name": "Walker1001", "Channel": 0, "Lv": 0, "Temple": -1, "PlaySpeed": 1, "Dungeon": 3, "Tower": 1,
        "FirstAccess": 1, "Attendance": 0, "Week": 3, "EventDays": 1, "EventEnd": "2027-01-31 23:59:59",
        "HeroSlot0": 1, "HeroSlot1": -1, "T_HeroSlot0": -1, "C_HeroSlot": [-1, -1, -1, -1],
        "SaveRank": null, "SaveBattleRank": null, "Secret_Store": [], "Resource": [{"R_IDX": 2, "R_Cnt": 300}],
        "Hero": [{"H_IDX": 1, "H_Lv": 0, "H_Grade": 0, "H_Awaken": 1}, {"H_IDX": 2, "H_Lv": 0, "H_Grade": 0, "H_Awaken": 0}],
        "ChargedItem": [{"CI_IDX": 0, "CI_Cnt": 5, "CI_Time": 1801051200}, {"CI_IDX": 1, "CI_Cnt": 3, "CI_Time": 1801051200}]})");
}

TEST_P(Accounts, EverySavedRowComesBackAtLogin)
{
    // Each row is complete, since it is compared with the whole row that login returns. The table
    // is null where the endpoint itself implies it.
    const struct {
        const char *endpoint, *table, *list, *row;
    } cases[] = {
        {"UpsertTable", "T_Tutorial", "Tuto", R"({"TutoName": "GachaC"})"},
        {"UpsertTable", "T_Connection", "Connection", R"({"C_IDX": 4})"},
        {"UpsertTable", "T_SecretStore", "Secret_Store",
         R"({"Num": 19, "S_Tab": 0, "S_Num": 31, "S_Limit": 1, "S_Cnt": -1})"},
        {"UpsertTable", "T_Dungeone", "DungeonE", R"({"D_ContentType": 2, "D_EntranceCount": 1, "D_BuyCount": 3})"},
        {"UpsertTable", "T_StoreDaily", "StoreDaily", R"({"PackageID": 6, "SD_Cnt": 30})"},
        {"UpsertTable", "T_ChargedItem", "ChargedItem", R"({"CI_IDX": 1, "CI_Cnt": 2, "CI_Time": 1801051200.125})"},
        {"UpsertTable", "T_PlayerSkill", "PlayerSkill", R"({"S_IDX": 6, "S_Enchant": 4})"},
        {"UpsertTable", "T_AchievementChecker", "AchievementChecker",
         R"({"A_Category": 2, "A_Num": 3, "A_Checker": 5})"},
        {"UpsertTable", "T_AchievementValue", "AchievementValue",
         R"({"A_Category": 2, "A_Type": 7, "A_Value": 1.5e30})"},
        {"UpsertTable", "T_EventValue", "EventValue", R"({"E_Type": 29, "E_Value": 12})"},
        {"UpsertTable", "T_EventCheck", "EventCheck", R"({"E_IDX": 8, "E_Check": 1})"},
        {"UpsertTable", "T_ExplorationTime", "ExplorationTime", R"({"ET_IDX": 5, "ET_Time": -1})"},
        {"InsertTable", "T_ExplorationHero", "ExplorationHero", R"({"EH_IDX": 5, "EH_Hero": 2})"},
        {"UpdateHero", nullptr, "Hero", R"({"H_IDX": 2, "H_Lv": 50, "H_Grade": 3, "H_Awaken": 5})"},
        {"UpdateArtifact", nullptr, "Artifact",
         R"({"A_IDX": 0, "A_Type": 9, "A_Enchant": 7, "A_Awaken": 2, "A_Equip": 1})"},
    };
    // The second argument comes back as the Channel checked at the end.
    Device phone = NewPlayer("phone", 2);
    for (const auto& [endpoint, table, list, row] : cases) {
        Json members = Json::parse(row);
        // Only the request carries the table's name. The comparison below uses the bare row, so
        // the name must not come back with it.
        if (table)
            members["Table"] = table;
        phone.Ask(endpoint, members);
        const Json saved = phone.Login().at(list);
        // The saved row must be the last of its list. Hero 2 and charged item 1 exist from the
        // start, so for them this shows an update in place.
        EXPECT_EQ(saved.back(), Json::parse(row));

        phone.Ask(endpoint, members);
        EXPECT_EQ(phone.Login().at(list), saved) << "a repeated save must not add a row";
    }

    // The name mixes Chinese characters with a quote and SQL, to show that it is stored as plain
    // text. The fractions show that times keep more than whole seconds.
    const char* player =
        R"({"Name": "行者'); DROP TABLE Account; --", "Lv": 1, "Exp": 2, "Quest": 3, "Temple": 0, "Stage": 5,
        "Floor": 6, "Resurrection": 7, "Dungeon": 2, "Tower": 0, "AutoSkill": 8.5, "PlaySpeed": 3, "PlaySpeedTime": 9.25,
        "Fairy": 4, "FairyLv": 11, "FairyWorkTime": 1801051199.123456, "HeroSlot0": 2, "HeroSlot1": 1, "HeroSlot2": 9,
        "HeroSlot3": 8, "T_HeroSlot0": 3, "T_HeroSlot1": 4, "T_HeroSlot2": 5, "T_HeroSlot3": 6})";
    phone.SetPlayer(Json::parse(player));
    phone.Ask("UpdateFairy", {{"FairyAlbums", {0, 5}}});
    // The second list replaces the first: 5 is gone, and 4 stands before 2 as sent, not sorted.
    phone.Ask("UpdateFairy", {{"FairyAlbums", {0, 4, 2}}});
    // Both rows were saved by the loop above, so the empty lists expected below come from these
    // deletions.
    phone.Ask("DeleteTable", {{"Table", "T_Artifact"}, {"A_IDX", 0}});
    phone.Ask("DeleteTable", {{"Table", "T_ExplorationHero"}, {"EH_IDX", 5}, {"EH_Hero", 2}});
    const Json state = phone.Login();
    ExpectMembers(state, player);
    ExpectMembers(state, R"({"Channel": 2, "Artifact": [], "ExplorationHero": []})");
    EXPECT_EQ(Column(state["FairyAlbum"], "F_IDX"), Json({0, 4, 2}));
}

TEST_P(Accounts, ResourcesFollowTheDeviceAndRebirthTakesOnlyGoldAndLevels)
{
    Device phone = NewPlayer("phone");
    // The device's figure counts, not the server's: 290 - 20 = 270, although the account held 300.
    phone.Ask("UpsertResource", {{"R_IDX", 2}, {"R_CntPrev", 290}, {"R_Cnt", -20}});
    phone.Ask("UpsertResource", {{"R_IDX", 3}, {"R_CntPrev", 0}, {"R_Cnt", 173.5}});
    phone.Ask("UpdateHero", {{"H_IDX", 1}, {"H_Lv", 40}, {"H_Grade", 2}, {"H_Awaken", 3}, {"H_Log", 1}});
    EXPECT_EQ(Column(phone.Login()["Resource"], "R_Cnt"), Json({270, 173.5}));

    // The two entries differ only in their stage. Both must be kept, in the order they came, as
    // the last check reads.
    for (const int stage : {50, 64})
        phone.Ask("InsertTable", {{"Table", "T_ResurrectionLog"},
                                  {"Log", 1},
                                  {"R_Stage", stage},
                                  {"R_AD", 0},
                                  {"R_Diamond", 1},
                                  {"R_Item", 173.5}});
    phone.Ask("ResetResource");
    phone.Ask("ResetHero");
    const Json state = phone.Login();
    // Resource 2 falls to 0 while resource 3 keeps its 173.5. The hero likewise loses its 40
    // levels but not its grade or awakening.
    EXPECT_EQ(Column(state["Resource"], "R_Cnt"), Json({0, 173.5}));
    ExpectMembers(state["Hero"][0], R"({"H_Lv": 0, "H_Grade": 2, "H_Awaken": 3})");
    EXPECT_EQ(Json(Sql("SELECT R_Stage FROM T_ResurrectionLog ORDER BY entry")), Json({"50", "64"}));
}

TEST_P(Accounts, CountersTurnWithTheirPeriod)
{
    Device phone = NewPlayer("phone");
    // Each wait counts from the login before. The clock starts at noon on a Wednesday, so the
    // first login falls one second before midnight and the second right on it. Item 1 goes with
    // the day, 2 with the week that begins on Monday, 3 with the month, and 0 stays; achievement
    // category 0 goes with the day, 1 with the week, and 2 stays. Attendance counts first logins
    // within a month, whereas EventDays counts calendar days: after three more days they are 2 and
    // 5. The last wait ends in the same month a year later, and Attendance still starts again.
    const struct {
        double wait;
        const char *state, *resetItemsLeft, *achievementsLeft;
    } logins[] = {
        {Day / 2 - 1, R"({"FirstAccess": 0, "Attendance": 0, "Week": 3, "EventDays": 1, "Dungeon": 0, "Tower": 0})",
         "[0, 1, 2, 3]", "[0, 1, 2]"},
        {1,
         R"({"FirstAccess": 1, "Attendance": 1, "Week": 4, "EventDays": 2, "Dungeon": 3, "Tower": 1, "DungeonE": []})",
         "[0, 2, 3]", "[1, 2]"},
        {3 * Day, R"({"Attendance": 2, "Week": 0, "EventDays": 5})", "[0, 2, 3]", "[1, 2]"},
        {Day, R"({"Attendance": 0, "Week": 1, "EventDays": 0})", "[0]", "[2]"},  // Monday, 1 February
        {Week, R"({"Attendance": 1})", "[0, 3]", "[2]"},
        {365 * Day, R"({"Attendance": 0})", "[0]", "[2]"},
    };
    for (const auto& [wait, expected, resetItemsLeft, achievementsLeft] : logins) {
        // Everything is used up or saved anew before each wait, so whatever is refilled or missing
        // afterwards is the work of this one login.
        phone.SetPlayer({{"Dungeon", 0}, {"Tower", 0}});
        phone.Upsert("T_Dungeone", {{"D_ContentType", 0}, {"D_EntranceCount", 1}, {"D_BuyCount", 1}});
        for (const int period : {0, 1, 2, 3})
            phone.Upsert("T_ResetItem", {{"RI_IDX", period}, {"RI_Value", 1}, {"RI_Reset", period}});
        for (const int category : {0, 1, 2}) {
            phone.Upsert("T_AchievementValue", {{"A_Category", category}, {"A_Type", 0}, {"A_Value", 1}});
            phone.Upsert("T_AchievementChecker", {{"A_Category", category}, {"A_Num", 0}, {"A_Checker", 1}});
        }

        SCOPED_TRACE(expected);
        Wait(wait);
        const Json state = phone.Login();
        ExpectMembers(state, expected);
        // The rows carry their period as their index, so the indices left show which periods have
        // not turned.
        EXPECT_EQ(Column(state["ResetItem"], "RI_IDX"), Json::parse(resetItemsLeft));
        EXPECT_EQ(Column(state["AchievementValue"], "A_Category"), Json::parse(achievementsLeft));
        EXPECT_EQ(Column(state["AchievementChecker"], "A_Category"), Json::parse(achievementsLeft));
    }
}

// A count of 2 is listed as 1 and then as 0, which makes two listings, and the third login no
// longer shows it.
TEST_P(Accounts, ADailyPackageIsListedOnAsManyFirstLoginsAsWereBought)
{
    Device phone = NewPlayer("phone");
    phone.Upsert("T_StoreDaily", {{"PackageID", 4}, {"SD_Cnt", 2}});
    for (const char* left : {"[1]", "[0]", "[]"}) {
        // Two days pass each time, yet the count falls by one: it goes by first logins, not by
        // days.
        Wait(2 * Day);
        EXPECT_EQ(Column(phone.Login()["StoreDaily"], "SD_Cnt"), Json::parse(left));
    }
}

TEST_P(Accounts, LinkingKeepsTheProgressAndTheLastDeviceWins)
{
    Device phone = NewPlayer("phone");
    phone.SetPlayer({{"Stage", 42}});
    // The guest account itself becomes the linked one, so its number and stage stay.
    ExpectMembers(phone.Login("GPGS", "player-7"), R"({"IDX": 1001, "Stage": 42})");

    // The tablet's own guest is left alone, since this id has an account already.
    Device tablet = NewPlayer("tablet");
    ExpectMembers(tablet.Login("GPGS", "player-7"), R"({"IDX": 1001, "Stage": 42})");
    // The tablet's login has taken the account over, so the phone's requests are refused, even the
    // one to withdraw.
    EXPECT_EQ(phone.Verdict("UpdateTable", {{"Table", "T_Player"}, {"Stage", 1}}), "Overlap");
    EXPECT_EQ(phone.Verdict("Out"), "Overlap");
    // Still 42, so the refused update to stage 1 wrote nothing, and the refused withdrawal removed
    // nothing.
    EXPECT_EQ(tablet.Login("GPGS", "player-7")["Stage"], 42);

    // The tablet finds its own guest again under its UUID. The phone's guest has become the linked
    // account, so the phone gets a new one, 1003.
    EXPECT_EQ(tablet.Login()["IDX"], 1002);
    EXPECT_EQ(phone.Login()["IDX"], 1003);
    // A UUID login fails when it comes from a device other than the one it names, and so does a
    // login of kind None.
    EXPECT_EQ(NewDevice("thief").TryLogin("UUID", "tablet")["Check"]["User"], "Error");
    EXPECT_EQ(NewDevice("thief").TryLogin("None", "None")["Check"]["User"], "Error");
}

TEST_P(Accounts, AClosedDoorChangesNothing)
{
    Device phone = NewPlayer("phone");
    // A new day makes the next login a first one. If a refused login used that up, FirstAccess at
    // the end would not be 1.
    Wait(Day);
    const std::pair<Config, const char*> doors[] = {
        {{.maintenance = true}, R"({"Check": {"Maintenance": 1, "Version": 0}})"},
        {{.blocked = {1001}}, R"({"Check": {"Maintenance": 0, "Version": 0, "User": "Block"}})"},
    };
    for (const auto& [config, reply] : doors) {
        m_Backend->Configure(config);
        // Maintenance is answered without a word about the user, while a block names it. Another
        // kind of login and an ordinary request get the same reply.
        EXPECT_EQ(phone.TryLogin(), Json::parse(reply));
        EXPECT_EQ(phone.TryLogin("Facebook", "a-way-round"), Json::parse(reply));
        EXPECT_EQ(phone.Post("ResetResource"), Json::parse(reply));
    }
    // This configuration replaces the one before, so the block is lifted and only the version
    // stands in the way. Version 8 shuts the phone out and 7 lets it in.
    m_Backend->Configure({.lowestVersion = 8});
    EXPECT_EQ(phone.TryLogin(), Json::parse(R"({"Check": {"Maintenance": 0, "Version": 8}})"));

    m_Backend->Configure({.lowestVersion = 7});
    // The 300 are still there, so none of the refused ResetResource requests took effect.
    ExpectMembers(phone.Login(), R"({"IDX": 1001, "FirstAccess": 1, "Resource": [{"R_IDX": 2, "R_Cnt": 300}]})");
}

// Servers that share a database share its locks: turning a request away must let go of the account at once.
TEST_P(Accounts, ARequestTurnedAwayHoldsUpNoOtherServer)
{
    const Device phone = NewPlayer("phone");
    Device tablet = NewDevice("tablet");
    tablet.Login();
    // A second object for the same phone links the account, and the tablet then takes it over. The
    // object named phone is thereby left as the old device.
    Device{m_Server->Url(), "phone"}.Login("GPGS", "player-7");
    tablet.Login("GPGS", "player-7");
    // Made before the configuration that blocks it, because it needs its login first to have an
    // account number.
    const Device blocked = NewPlayer("blocked");
    const Config config{.blocked = {blocked.account}};
    m_Backend->Configure(config);

    // A second server over the same database and clock, with its own copy of the configuration.
    Backend otherBackend({.package = m_Folder / "package", .database = m_Database, .config = config},
                         [this] { return m_Now.load(); });
    const HttpServer otherServer(otherBackend, "127.0.0.1:0");
    // The copies keep the account of their login and differ only in the address they post to.
    Device tabletThere = tablet;
    tabletThere.url = otherServer.Url();
    Device blockedThere = blocked;
    blockedThere.url = otherServer.Url();
    // Names the tablet's account but brings a UUID of its own.
    const Device stranger{m_Server->Url(), "stranger", tablet.account};

    // Each case pairs a request that the first server refuses with one for the same account on the
    // other server, which would have to wait if a lock were still held.
    const struct {
        const char* what;
        std::function<Json()> turnAway;
        const Device& next;
    } cases[] = {
        {"an old device", [&] { return phone.Post("ResetHero"); }, tabletThere},
        {"another device's UUID", [&] { return stranger.Post("ResetHero"); }, tabletThere},
        {"a blocked account", [&] { return blocked.Post("ResetHero"); }, blockedThere},
        {"a blocked login", [&] { return blocked.TryLogin(); }, blockedThere},
        {"an old build",
         [&] {
             // This case has to come last, since from here on the first server refuses the
             // tablet's build and no longer blocks anyone. The other server keeps its
             // configuration.
             m_Backend->Configure({.lowestVersion = 8});
             return tablet.TryLogin("GPGS", "player-7");
         },
         tabletThere},
    };
    for (const auto& [what, turnAway, next] : cases) {
        const Json refused = turnAway();
        EXPECT_FALSE(refused.contains("Data")) << what << refused;
        // PostgreSQL can list its sessions, so here the test also looks for a transaction left
        // open. The application name limits the search to sessions that belong to this test's
        // schema.
        if (GetParam() == Store::Postgres) {
            EXPECT_EQ(Sql("SELECT count(*) FROM pg_stat_activity WHERE application_name = current_schema "
                          "AND state LIKE 'idle in transaction%'"),
                      std::vector<std::string>{"0"})
                << what;
        }
        // Any verdict will do, since the blocked account is refused here as well. What matters is
        // that an answer comes.
        EXPECT_TRUE(next.Post("ResetHero").contains("Check")) << what;
    }
}

TEST_P(Accounts, WithdrawalLeavesNoRowBehind)
{
    Device phone = NewPlayer("phone");
    // These requests give the withdrawal more to clear away than a fresh account would.
    phone.SetPlayer({{"BattlePoint", 5}});
    phone.Ask("InsertTable",
              {{"Table", "T_PackageLog"}, {"Log", 1}, {"P_IDX", 3}, {"P_MarketType", 0}, {"P_ProductID", ""}});
    phone.Ask("SelectOpponent", {{"Reset", 0}});
    phone.Ask("Out");

    // The names come from the database's own catalogue, so a table added later is checked without
    // a change here. SQLite's are lowered to match the expected names in both stores.
    const std::vector<std::string> tables =
        Sql(GetParam() == Store::Sqlite ? "SELECT lower(name) FROM sqlite_master WHERE type = 'table'"
                                        : "SELECT tablename FROM pg_tables WHERE schemaname = current_schema");
    Json notEmpty;
    // The set sorts the names, which gives the order expected below. Rows of tally may stay as
    // long as they count no players.
    for (const std::string& table : std::set(tables.begin(), tables.end()))
        if (!Sql("SELECT 1 FROM " + table + (table == "tally" ? " WHERE players <> 0" : "")).empty())
            notEmpty.push_back(table);
    EXPECT_EQ(notEmpty, Json({"counter", "schemaversion"}));

    EXPECT_EQ(phone.Verdict("ResetHero"), "Error");
    // The counter table outlives the account, so the same phone gets 1002 and the number 1001 is
    // not given out again.
    EXPECT_EQ(phone.Login()["IDX"], 1002);
}

}  // namespace
}  // namespace backend::test
