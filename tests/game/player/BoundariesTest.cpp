#include "game/core/text/TableFile.h"
#include "game/player/Talents.h"
#include "game/server/AccountTest.h"

#include <fmt/core.h>

namespace game {

namespace {

using Boundaries = AccountTest;
using enum AchievementCategory;

void Load(std::string_view table, const std::string& rows)
{
    ASSERT_TRUE(Tables().LoadTable({.name = table, .text = "header\n" + rows}));
}

int MissionOf(int day, AchievementType type)
{
    for (int mission = 0; mission < Tables().GetEventCount(); ++mission) {
        if (Tables().GetEventDailyType(mission) == day && Tables().GetEventAchivementType(mission) == type)
            return mission;
    }
    ADD_FAILURE() << "no mission of that kind on day " << day;
    return -1;
}

}  // namespace

// A whole number of stages, never one too few, at every level that the skill has.
TEST_F(Boundaries, ARebirthKeepsItsShareOfTheStageCutDownToAWholeStage)
{
    const int skill = Learn(AbilityType::RebirthStage, 0);
    ASSERT_GE(skill, 0);
    for (int level = 0; level <= Tables().GetPlayerSkillMaxEnchant(skill); ++level) {
        Learn(AbilityType::RebirthStage, level);
        const float buff = Player().GetPlayerSkillBuff(AbilityType::RebirthStage);
        const auto share = static_cast<int>(buff);
        ASSERT_EQ(static_cast<float>(share), buff) << "a share of a stage in whole thousandths";
        for (int stage = 0; stage <= 20'000; ++stage) {
            Player().SetStage(stage, Post::No);
            ASSERT_EQ(Player().GetRebirthStage(), stage * share / 1000) << share << " of stage " << stage;
        }
    }
}

// Two rows played once and five that repeat: the loop starts where the first stage beyond the table lands.
TEST_F(Boundaries, StagesBeyondTheTableEnterTheLoopAtItsOffset)
{
    std::string rows;
    for (int row = 0; row < 7; ++row)
        rows += fmt::format("{},{},1,0,0,0,0,0,0,0\n", row, row < 2 ? 0 : 1);
    Load("Stage", rows);
    ASSERT_EQ(std::pair(Tables().GetNonLoopStageCount(), Tables().GetLoopStageCount()), std::pair(2, 5));

    for (const auto& [stage, row] :
         {std::pair{0, 0}, {6, 6}, {7, 6}, {8, 2}, {9, 3}, {11, 5}, {12, 6}, {13, 2}, {1000, 4}}) {
        Player().SetStage(stage, Post::No);
        EXPECT_EQ(Player().GetStageInTable(), row) << stage;
    }
}

// A cycle is cut down, never rounded, to hundredths of a second, and is never shorter than one.
TEST_F(Boundaries, TheFairysCycleIsCutToHundredthsOfASecond)
{
    Load("Fairy", "0,123,700,400\n1,100,700,400\n2,2,700,400\n");
    constexpr int Dewdrop = 1;
    constexpr int Maple = 4;
    constexpr int Sparks = 6;
    struct Case {
        int lv;
        int skillLevel;
        std::vector<int> joining;
        float haste;  // per mille, both bonuses together
        double seconds;
    };
    for (const Case& test : {Case{0, -1, {}, 0, 123}, Case{0, 2, {}, 60, 115.61}, Case{0, 0, {Dewdrop}, 50, 116.84},
                             Case{1, -1, {Maple, Sparks}, 150, 85}, Case{2, 24, {}, 650, 1}}) {
        Player().SetFairyLv(test.lv);
        Learn(AbilityType::ReduceFairyTimeRate, test.skillLevel);
        for (const int fairy : test.joining)
            Player().SetFairyAlbum(fairy);
        Player().UpdateFairySkillBuff();
        ASSERT_EQ(Player().GetPlayerSkillBuff(AbilityType::ReduceFairyTimeRate) +
                      Player().GetFairySkillBuff(AbilityType::ReduceFairyTimeRate),
                  test.haste);
        EXPECT_EQ(Player().GetFairyTime(), test.seconds) << test.haste << " at level " << test.lv;
    }
}

// The arena's haste makes the waiting count for more, and so does what is left over towards the next ticket;
// the raid's tickets ignore it.
TEST_F(Boundaries, ArenaTicketsComeFasterWithTheHasteAndRaidTicketsDoNot)
{
    struct Case {
        int row;
        int held;
        double waited;
        int skillLevel;
        int after;
        double leftOver;
    };
    const double period = Tables().GetChargedItemTime(TicketId::Colosseum);
    const double raidPeriod = Tables().GetChargedItemTime(TicketId::Raid);
    ASSERT_EQ(Tables().GetChargedItemMax(TicketId::Colosseum), 5);
    for (const Case& test : {Case{TicketId::Colosseum, 2, 2.5 * period, -1, 4, period / 2},
                             Case{TicketId::Colosseum, 2, 2.5 * period, 1, 5, 0},
                             Case{TicketId::Colosseum, 1, 2.5 * period, 2, 4, 0.25 * period},
                             Case{TicketId::Colosseum, 4, 2.5 * period, 2, 5, 0.25 * period},
                             Case{TicketId::Colosseum, 3, 0.95 * period, -1, 3, 0.95 * period},
                             Case{TicketId::Colosseum, 3, 0.95 * period, 0, 4, 0.045 * period},
                             Case{TicketId::Raid, 1, 1.5 * raidPeriod, 2, 2, raidPeriod / 2}}) {
        SCOPED_TRACE(
            fmt::format("{} of row {} after {} s with {} levels", test.held, test.row, test.waited, test.skillLevel));
        Learn(AbilityType::ReduceColosseumWaitTimeRate, test.skillLevel);
        const double now = SystemMgr::GetTimestamp();
        Player().SetChargedItem(test.row, test.held, now - test.waited);
        Player().Update();
        EXPECT_EQ(Player().GetChargedItem(test.row), test.after);
        EXPECT_NEAR(Player().GetChargedTime(test.row), now - test.leftOver, 1e-3);
    }
}

// Event goals are met by the counter itself: the best stage counts from 0 there, unlike in the achievements.
// A claimed mission is ready no more.
TEST_F(Boundaries, AnEventMissionIsReadyExactlyAtItsGoal)
{
    using enum AchievementType;
    struct Case {
        int day;
        AchievementType type;
        std::function<void(int)> reach;
    };
    Player().SetEventDays(5);
    for (const Case& test : {Case{3, BestStage, [](int goal) { Player().SetStage(goal); }},
                             Case{2, BossWins,
                                  [](int goal) {
                                      Player().SetEventValue(BossWins, 0);
                                      Player().CountProgress(BossWins, goal);
                                  }},
                             Case{5, Rebirths, [](int goal) {
                                      Player().SetResurrection(goal);
                                      Player().UpdateEventCheckable();
                                  }}}) {
        const int goal = Tables().GetEventAchivementValue(MissionOf(test.day, test.type));
        test.reach(goal - 1);
        EXPECT_FALSE(Player().GetEventCheckable(test.day)) << "day " << test.day << " one short of " << goal;
        test.reach(goal);
        EXPECT_TRUE(Player().GetEventCheckable(test.day)) << "day " << test.day << " at " << goal;
        Player().CompleteEventCheck(MissionOf(test.day, test.type));
        EXPECT_FALSE(Player().GetEventCheckable(test.day)) << "day " << test.day << " once claimed";
    }
}

// Only the first two lines of an artifact serve the player, and only while it is worn by the player's side.
TEST_F(Boundaries, OnlyTheFirstTwoLinesOfAWornPlayerArtifactServeThePlayer)
{
    constexpr int Stones = static_cast<int>(AbilityType::AddResStoneRate);
    constexpr int Attack = static_cast<int>(AbilityType::AddAttackRate);
    const auto row = [Stones](int type, int target, int first, int second) {
        // Each line: ability, value, value added by each enchant level.
        return fmt::format("{},0,0,0,0,-1,0,-1,0,0,10,{},-1,{},20,2,{},30,3,{},50,5\n", type, target, first, second,
                           Stones);
    };
    constexpr int ForPlayer = static_cast<int>(ArtifactTarget::Player);
    constexpr int ForHero = static_cast<int>(ArtifactTarget::Hero);
    Load("Artifact", row(0, ForPlayer, Stones, Stones) + row(1, ForHero, Stones, Stones) +
                         row(2, ForPlayer, Attack, Attack) + row(3, ForPlayer, Attack, Stones));
    struct Case {
        int type;
        int equip;
        float stones;  // with two enchant levels
    };
    for (const Case& test : {Case{0, 1, 24 + 36}, Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 2, 36}}) {
        Player().AddArtifact(test.type, 1);
        const int id = Player().GetArtifacts().back().id;
        Player().AddArtifactEnchant(id, 2);
        Player().SetArtifactEquip(id, test.equip);
        EXPECT_EQ(Player().GetEquipAbilityForPlayer(AbilityType::AddResStoneRate), test.stones) << test.type;
        Player().RemoveArtifact(id);
    }
}

// A ticket given back that fills the row again restarts its clock, since nothing is then coming.
TEST_F(Boundaries, ALeftArenaBattleGivesItsTicketBackAndAFullRowRestartsItsClock)
{
    const int most = Tables().GetChargedItemMax(TicketId::Colosseum);
    for (const auto& [held, restarts] : {std::pair{most - 2, false}, {most - 1, true}, {most, true}}) {
        const double now = SystemMgr::GetTimestamp();
        const double started = now - 100;
        Player().SetChargedItem(TicketId::Colosseum, held, started);
        Player().AddColosseumCnt();
        Player().CancelColosseum();
        EXPECT_EQ(Player().GetChargedItem(TicketId::Colosseum), held + 1);
        EXPECT_EQ(Player().GetChargedTime(TicketId::Colosseum), restarts ? now : started) << held;
        EXPECT_EQ(Player().GetColosseumCnt(), 0);
    }
}

// The diamonds that count as received are those of the first balance only, and only as they come in.
TEST_F(Boundaries, OnlyDiamondsAddedToTheFirstBalanceCountAsReceived)
{
    const auto received = [] { return Player().GetAchievementValue(Permanent, AchievementType::DiamondsReceived); };
    ASSERT_GE(Tables().AchievePermanentHasType(AchievementType::DiamondsReceived), 0);
    struct Case {
        std::function<void()> change;
        double counted;
    };
    for (const Case& test : {Case{[] { Player().AddResource(ItemId::FreeDiamond, 40); }, 40},
                             Case{[] { Player().AddResource(ItemId::Diamond, 40); }, 0},
                             Case{[] { Player().AddResource(ItemId::Gold, 40); }, 0},
                             Case{[] { Player().UseResource(ItemId::FreeDiamond, 70); }, 0}}) {
        const double before = received();
        test.change();
        EXPECT_EQ(received() - before, test.counted);
    }
}

// A second copy of a hero turns into pieces by the awakening that the hero starts with, and any other
// awakening gives none; the hero itself is left as it was.
TEST_F(Boundaries, ASecondCopyOfAHeroGivesPiecesByItsFirstAwakening)
{
    const int pieces = Tables().GetAwakenItem(14);
    std::string rows;
    for (int awaken = 0; awaken < 4; ++awaken) {
        rows += fmt::format(
            "{},0,0,0,{},0,0,0,0,0,0,0,0,0,0,0,0,0,-1,-1,-1,-1,-1,-1,0,0,0,{},-1,-1,0,5,5,-1,0,-1,-1,-1,-1,-1\n",
            awaken, awaken, pieces);
    }
    Load("Hero", rows);
    for (const auto& [hero, given] : {std::pair{0, 10}, {1, 15}, {2, 25}, {3, 0}}) {
        ASSERT_EQ(Tables().GetAwaken(hero), hero);
        Player().AddHero(hero, HeroLog::Gacha);
        const int level = Player().GetHeroLv(hero);
        const double before = Player().GetResource(pieces);
        Sent();
        EXPECT_FALSE(Player().AddHero(hero, HeroLog::Gacha));
        EXPECT_EQ(Player().GetResource(pieces) - before, given) << "first awakening " << hero;
        EXPECT_EQ(Player().GetHeroLv(hero), level);
        // The pieces are posted as a change of the item; the hero is not posted again.
        RunUntil([] { return !Network().IsSending(); });
        std::vector<std::string> posted;
        for (const ServerLink::Request& request : std::exchange(link.requests, {}))
            posted.push_back(request.endpoint);
        EXPECT_EQ(posted, given > 0 ? std::vector<std::string>{"UpsertResource.php"} : std::vector<std::string>{});
    }
}

}  // namespace game
