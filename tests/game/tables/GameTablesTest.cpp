/*
 * Feeds small handwritten tables to GameTables and checks what its getters compute from them. Load
 * puts a header before the rows and insists on acceptance; Numbered builds rows in which a value
 * names its own column, so a getter that reads the wrong column gives itself away. Getters answer
 * an unknown row with a default, while a malformed row makes the load throw.
 */
#include "game/tables/GameTables.h"

#include "engine/base/ContentError.h"
#include "game/core/TextFixture.h"
#include "wire/TableFormat.h"

#include <gmock/gmock.h>

#include <climits>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Edition = 2;

// A row whose every column holds its own number, but for those given.
std::string Numbered(int columns, const std::map<int, std::string>& given = {})
{
    // Numbered(3) gives 0,1,2,left over: column 0 makes it row 0, and the extra field must be
    // ignored.
    std::string row;
    for (int column = 0; column < columns; ++column)
        row += (given.contains(column) ? given.at(column) : std::to_string(column)) + ',';
    return row + "left over\n";
}

struct GameTablesTest : testing::Test, TextFixture {
    void Load(std::string_view name, const std::string& rows)
    {
        ASSERT_TRUE(tables.LoadTable({.name = name, .text = "header\n" + rows, .edition = Edition}));
    }

    GameTables tables;
};

TEST_F(GameTablesTest, KnowsEveryTableThatTheServerLists)
{
    for (const std::string_view name : wire::TableNames)
        Load(name, "");
    EXPECT_FALSE(tables.LoadTable({"Item", ""}));
}

TEST_F(GameTablesTest, ReadsTheWideTablesColumnByColumn)
{
    // Columns 18 to 23 are the skill slots, here 18, -1, 20, -1, 22, 23. The valid skills skip the
    // gaps, so there are four and number 2 is 22, whereas IndexOfHeroSkill counts the gaps and
    // finds 20 at slot 2.
    Load("Hero", Numbered(40, {{12, "1.5"}, {19, "-1"}, {21, "-1"}}));
    EXPECT_EQ(tables.GetTotalATK(0, 10), 6 + 7 * 10);
    EXPECT_EQ(tables.GetTotalHP(0, 1'000'000'000), 10 + 11e9);
    EXPECT_EQ(tables.GetRange(0), 1.5f);
    EXPECT_EQ(tables.GetAwakenItemToHeroIDX(27), 0);
    EXPECT_EQ(tables.GetHeroSkillVoice(0), 39);
    EXPECT_EQ(tables.GetValidSkillCount(0), 4);
    EXPECT_EQ(tables.GetValidSkillID(0, 2), 22);
    EXPECT_EQ(tables.GetValidSkillID(0, 4), -1);
    EXPECT_EQ(tables.IndexOfHeroSkill(0, 20), 2);

    Load("Skill", Numbered(27));
    // Types and values alternate from column 7 on, so type 4 lies in column 7 + 2 * 4 = 15.
    EXPECT_EQ(tables.GetSkillEffectType(0, 4), AbilityType{15});
    EXPECT_EQ(tables.GetSkillHitDelay(0), 21);
    EXPECT_EQ(tables.GetSkillEffectPlayTime(0), 26);

    Load("Temple", Numbered(28));
    EXPECT_EQ(tables.GetTempleCondition(0, 0), 12);
    EXPECT_EQ(tables.GetTempleDamage(0, 1), 17);
    EXPECT_EQ(tables.GetTempleEffect(0, 5), 26);

    Load("Exploration", Numbered(15));
    EXPECT_EQ(tables.GetExplorationPercent(0, 1), 11);
    EXPECT_EQ(tables.GetExplorationBonusGroup(0), 14);

    Load("Package", Numbered(25));
    EXPECT_EQ(tables.GetPackageValue(0, 5), 18);
    EXPECT_EQ(tables.GetStoreDailyID(0, 1), 23);
}

TEST_F(GameTablesTest, NoGetterReadsOutsideItsTable)
{
    Load("Hero", Numbered(40));
    Load("Stage", "0,7,1,2,1,2,1,2,1,2");
    Load("Player_Lv", "0,50\n1,80");

    // Below the tables, above them, and the two extremes, with which careless index arithmetic
    // would overflow. This test loads no store, upgrade or awakening table, so an empty table has
    // to answer like a missing row.
    for (const int outside : {-1, 8, INT_MAX, INT_MIN}) {
        EXPECT_EQ(tables.GetRace(outside), -1);
        EXPECT_EQ(tables.GetTotalHP(outside, 5), 0);
        EXPECT_EQ(tables.GetSkillID(0, outside), -1);
        EXPECT_EQ(tables.GetSkillID(outside, 0), -1);
        EXPECT_EQ(tables.GetStageStep(0, outside), StageStep::Skip);
        EXPECT_EQ(tables.GetPlayerNeedExp(outside), INT_MAX);
        EXPECT_EQ(tables.GetStore_NormalPackageID(outside, 0), -1);
        EXPECT_EQ(tables.GetAwaken_Porbability(0, outside), 0);
        EXPECT_EQ(tables.GetUpgrade_ResultID(outside), -1);
    }
    EXPECT_EQ(tables.GetPlayerNeedExp(1), 80);
    EXPECT_EQ(tables.GetLoopStageCount(), 1);
    EXPECT_EQ(tables.GetHeroName(-1), "UnknownHeroName:-1");
    EXPECT_EQ(tables.GetSkillName(-1), "UnknownSkill-1");
}

TEST_F(GameTablesTest, RefusesABadRowByNameAndLineAndKeepsWhatItHad)
{
    Load("Fairy", "0,10,1.5e3,+2");
    const std::tuple<std::string_view, std::string, std::string_view> cases[] = {
        {"Fairy", "0,1,2,3\n1,1,2", "Fairy:3: column 3 is missing"},
        {"Fairy", "0,1.5,2,3", "Fairy:2: column 1 is not a whole number"},
        {"Fairy", "0,1,,3", "Fairy:2: column 2 is not a number"},
        {"Achievement", "0,0,0,1,-1,0,0,0,0", "Achievement:2: column 3 is not True or False"},
        {"Skill", Numbered(27, {{7, "24"}}), "Skill:2: column 7 is not a known code"},
        {"Attendance", "0,12,0,0,1", "Attendance:2: the table has no place for this row"},
        {"Awaken_Porbability", "0,0,6,1", "Awaken_Porbability:2: the table has no place for this row"},
        {"Secret_Store", "0,0,0,0,0,0,0,0,0,0,2,0,1", "Secret_Store:2: the table has no place for this row"},
        {"RewardGroup", "0,0,0,0,1,2147483647", "RewardGroup:2: the weight is too large"},
        {"Language", "0,English only", "Language:2: column 2 is missing"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Load(std::get<0>(bad), std::get<1>(bad)); },
                    testing::ThrowsMessage<ContentError>(testing::Eq(std::get<2>(bad))));
    }
    // The first bad table opened with a good row whose reward is 2, so 1500 shows that a refused
    // load changes nothing, not even up to the bad row.
    EXPECT_EQ(tables.GetFairyReward(0), 1500);
}

TEST_F(GameTablesTest, EachHeroCoversOneTargetOfATeamColour)
{
    const auto hero = [](const char* race, const char* type) { return Numbered(40, {{2, race}, {3, type}}); };
    Load("Hero", hero("2", "0") + hero("2", "1") + hero("5", "1"));
    // The ability pairs start at column 7: 3 with 50, -1 with 9, 3 with 80, 2 with 10, -7 with 0.
    // The negative types are passed over, and the two pairs of type 3 do not add up: the result is
    // 80, not 130.
    Load("Skill", "0,0,0,1,0,2,0,3,50,-1,9,3,80,2,10,-7,0,0,0,0,0,0,0,0,0,0,0");
    // Column 3 says what the targets after it are matched with: 0 the race, 1 the type, 2 the
    // hero's number; 9 is met by nobody. A target of -1 is unused and may stand between others.
    Load("Party_Effect", "0,0,0,0,2,-1,2,-1,0,0,0\n"
                         "1,0,0,1,1,1,-1,-1,-1,0,0\n"
                         "2,0,0,2,2,0,-1,-1,-1,0,0\n"
                         "3,0,0,9,0,-1,-1,-1,-1,0,0");

    EXPECT_THAT(tables.CheckPartyEffect(std::array{-1, -1, -1, -1}), IsEmpty());
    // Heroes 0 and 2 are the two that effect 2 names. Effect 0 wants race 2 twice, but only hero 0
    // has it here, and one hero cannot serve both targets.
    EXPECT_THAT(tables.CheckPartyEffect(std::array{0, -1, 2, -1}), ElementsAre(2));
    EXPECT_THAT(tables.CheckPartyEffect(std::array{2, 1, 0, -1}), ElementsAre(0, 1, 2));

    AbilityValues expected;
    expected.Set(AbilityType::AddDefenseRate, 80);
    expected.Set(AbilityType::AddAttackRate, 10);
    // Effects without abilities still yield an empty entry, which keeps the list in step with
    // CheckPartyEffect.
    EXPECT_THAT(tables.CalcPartyEffectBuffs(std::array{2, 1, 0, -1}),
                ElementsAre(expected, AbilityValues{}, AbilityValues{}));
}

TEST_F(GameTablesTest, ArtifactsQuoteTheirAbilities)
{
    SetTexts({{0, "{0} +{1},"}, {1, "{0} +{1} {2} {3},"}});
    // Each ability is a type, a value and a gain per enchant level: 100 + 3 * 20 = 160. Type 2 is
    // shown in tenths: (100 + 3 * 25) / 10 = 17.5. In the third case awakening 4 adds a fifth: (50
    // + 10) * 1.2 = 72, the gain becomes 12, 30 becomes 3.6 without its own gain of 99, and 5
    // becomes 6. A negative gain or level adds nothing, and a negative first type leaves the text
    // unfilled.
    const struct {
        std::string_view abilities;
        int text, enchant, awaken;
        std::string_view expected;
    } cases[] = {
        {"10,100,20,-1,0,0,2,5,5", 0, 3, 0, "160 +20"},       {"2,100,25,-1,0,0,-1,0,0", 0, 3, 0, "17.5 +2.5"},
        {"10,50,10,2,30,99,21,5,0", 1, 1, 4, "72 +12 3.6 6"}, {"10,-5,10,-1,0,0,-1,0,0", 0, 3, 0, "-1 +10"},
        {"10,50,-10,-1,0,0,-1,0,0", 0, 3, 0, "50 +-10"},      {"10,50,-10,-1,0,0,-1,0,0", 0, -1, 0, "50 +-10"},
        {"-1,0,0,10,1,1,10,1,1", 0, 3, 0, "{0} +{1}"},
    };
    for (const auto& artifact : cases) {
        Load("Artifact", Format("0,0,{0},0,0,0,0,0,0,0,0,4,0,{1}", artifact.text, artifact.abilities));
        EXPECT_EQ(tables.GetArtifactDescription(0, artifact.enchant, artifact.awaken), artifact.expected);
    }
}

TEST_F(GameTablesTest, PlayerSkillsQuoteThisLevelAndTheNext)
{
    SetTexts({{0, "{0} to {1},"}});
    Load("Player_Skill", "0,0,0,3,10,4,5,2,-50,25,0\n1,0,0,3,10,4,5,22,7,3,0");

    // Row 0 holds -50 and a gain of 25, shown in tenths: level 4 gives (-50 + 100) / 10 = 5, and
    // level 5 gives 7.5.
    EXPECT_EQ(tables.GetPlayerSkillDescription(0, 4, 5), "5 to 7.5");
    EXPECT_EQ(tables.GetPlayerSkillDescription(0, 5, 5), "7.5 to 7.5");
    // Level -1 shows 0, and the ability of row 1 stays at 7 on level 5 despite its gain of 3.
    EXPECT_EQ(tables.GetPlayerSkillDescription(1, -1, 5), "0 to 7");
    // This is the price at level 3, 10 + 3 * 4, not a sum over the levels before it.
    EXPECT_EQ(tables.GetPlayerSkillEnchantTotalPriceValue(0, 3), 22);
}

TEST_F(GameTablesTest, DungeonsAndRaidsAreFoundByKindAndDifficulty)
{
    Load("Dungeon", "0,0,0,0,0,127,1,5,3,0,0\n1,0,0,1,0,65,2,6,3,0,0\n2,0,0,1,1,65,3,7,3,0,0");
    EXPECT_EQ(tables.GetDungeonContentCount(), 2);
    EXPECT_EQ(tables.GetDungeonRewardCount(1, 1), 7);
    EXPECT_EQ(tables.GetDungeonRewardIDX(5, 0), -1);
    for (int weekday = 0; weekday < 7; ++weekday) {
        // The mask 65 is 64 + 1, so its bits 0 and 6 open the first and the last weekday.
        EXPECT_EQ(tables.GetDungeonEnableEntrance(1, 0, weekday), weekday == 0 || weekday == 6);
        EXPECT_FALSE(tables.GetDungeonEnableEntrance(5, 0, weekday));
    }

    SetTexts({{0, "a,"}, {1, "b,"}, {2, "c,"}});
    Load("Raid", "0,0,0,0,0,0,1,1,1,1,1\n1,1,0,0,1,0,1,1,1,1,1\n2,2,0,0,1,1,1,1,1,1,1");
    EXPECT_EQ(tables.GetRaidTypeCnt(), 2);
    EXPECT_EQ(tables.GetRaidIDX(1, 1), 2);
    EXPECT_EQ(tables.GetRaidName(1), "b");
}

TEST_F(GameTablesTest, ALoadReplacesATableButOnlyTheNamedCellsOfTheAwakeningChances)
{
    Load("Achievement", "0,0,0,True,-1,0,0,0,0");
    Load("Achievement", "0,0,0,TRUE,1,7,0,0,0\n1,0,0,false,-1,7,0,0,0\n2,0,0,true,-1,8,0,0,0");
    EXPECT_EQ(tables.GetAchievePermanentStartCnt(), 2);
    EXPECT_EQ(tables.GetAchievePermanatStart(1), 2);

    Load("Awaken_Porbability", "0,1,2,255\n1,4,5,100");
    Load("Awaken_Porbability", "0,4,5,200");
    // The second load names only cell (4, 5), so (1, 2) keeps its 255; chances are read in tenths.
    EXPECT_EQ(tables.GetAwaken_Porbability(1, 2), 25.5f);
    EXPECT_EQ(tables.GetAwaken_Porbability(4, 5), 20);
}

TEST_F(GameTablesTest, StoresKeepThisEditionsRowsAndFindThemByProduct)
{
    const auto normal = [](int tab, int vip, int package, const char* product) {
        return Format("0,1,1,{0},{1},1,9.5,0,0,{2},{3},-1,-1,0,-1,0\n", tab, vip, package, product);
    };
    SetTexts({{0, "first,"}});
    // A row is kept if its edition is 0 or the one loaded, so the last row is dropped. Two rows
    // share a product, and the first of them is the one found.
    Load("Store_Normal",
         normal(3, Edition, 30, "twice") + normal(1, 0, 10, "twice") + normal(9, Edition + 1, 90, "other"));
    EXPECT_EQ(tables.GetStore_NormalPackageID("twice"), 30);
    EXPECT_EQ(tables.GetStore_NormalPriceValue(1, 0, 0), 9.5f);
    EXPECT_EQ(tables.GetStore_NormalPackageID("other"), -1);
    EXPECT_EQ(tables.GetStore_NormalName("other"), "first");

    // Row 0 belongs to edition 1 and is dropped; of the two left, the first gives 14.
    Load("Store_Daily", "0,0,0,1,1,5,0,0,3,a,7,0,-1\n1,0,0,0,1,5,0,0,4,a,14,0,-1\n2,0,0,2,1,5,0,0,5,a,30,0,-1");
    EXPECT_EQ(tables.GetStore_DailyDailyCount("a"), 14);
    EXPECT_FALSE(tables.CheckStore_Daily("A"));
}

TEST_F(GameTablesTest, WeightsDecideTheDraws)
{
    Load("RewardGroup", "0,7,0,2,1e12,3\n1,8,0,9,1,5\n2,7,1,4,1,1\n3,7,2,5,1,0");
    std::map<RewardType, int> drawn;
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[tables.DrawReward(7).type];
    EXPECT_EQ(drawn.size(), 2);
    // Weights 3 and 1 give three quarters of 4000 draws. The standard deviation is about 27, so a
    // miss by 120 is hardly ever chance. The row of weight 0 must not be drawn.
    EXPECT_NEAR(drawn[RewardType::Item], 3000, 120);
    EXPECT_EQ(tables.GetRewardGroup(7).front().count, 1e12);
    EXPECT_EQ(tables.DrawReward(6), Reward{});

    Load("Secret_Store", "0,0,0,7,5,0,0,0,3,1,0,0,2\n1,0,0,7,5,0,0,0,4,1,1,6,3\n2,0,9,7,5,0,0,0,4,1,9,6,0");
    EXPECT_EQ(tables.GetSecret_StoreCnt(0), 2);
    EXPECT_EQ(tables.GetSecret_StoreCount(0, tables.GetSecret_StoreNum(0)), 6);
}

TEST_F(GameTablesTest, GachaOddsAreSharesOfTheirKind)
{
    SetTexts({{1, "Hero,"}, {2, "Item,"}});
    Load("Hero", Numbered(40));
    Load("item", "0,2,2,1,2,10");
    Load("Gacha", "0,3,1,0,5\n1,0,1,0,999\n2,3,0,0,195");
    // Only kind 3 counts: 5 + 195 = 200, so 5 is 2.5%. The 999 belongs to kind 0, and index 1
    // means the second row of the kind.
    EXPECT_EQ(tables.GetGachaInfo(3, 0, tables.GetGachaPercentAll(3)), "Hero,2.5%");
    EXPECT_EQ(tables.GetGachaInfo(3, 1, tables.GetGachaPercentAll(3)), "Item,97.5%");
}

TEST_F(GameTablesTest, CalendarsPickTheirOwnRows)
{
    Load("Attendance", "0,0,0,1,10\n1,1,0,1,20\n2,1,0,1,30");
    EXPECT_EQ(tables.GetAttendanceCnt(), 1);
    // Moves the clock from the month numbered 0 to the one numbered 1, whose rows then take over.
    device.now += 31 * 24 * 60 * 60;
    EXPECT_EQ(tables.GetAttendanceReward(1), (Reward{RewardType::Item, 1, 30}));

    Load("Event", "0,0,0,1,3,1,0,0,1\n1,0,0,0,20,1,0,0,1\n2,0,0,1,5,1,0,0,1");
    EXPECT_EQ(tables.GetEventIDX(1, 1), 2);
    EXPECT_EQ(tables.GetEventIDX(1, 2), -1);
    EXPECT_EQ(tables.GetEventCount(1, AchievementType::Logins), 1);
}

}  // namespace
}  // namespace game
