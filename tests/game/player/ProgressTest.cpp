/*
 * Puts the player state into a known position through its setters, triggers one rule, and compares
 * the outcome with the loaded tables, with fixed numbers or with the requests that reached the
 * server link. Posts pass through the network queue, and reading them with Sent also clears the
 * record, so a check sees only what was sent since the last one. Stages and levels are stored from
 * zero, while goals and fairy requirements name them from one.
 */
#include "game/player/Talents.h"
#include "game/server/AccountTest.h"
#include "text/common.h"
#include "text/player.h"

namespace game {

namespace {

using Progress = AccountTest;
using enum AchievementCategory;

// Learns the player skill of an ability, and answers its bonus per mille.
double LearnBonus(AbilityType ability, int level)
{
    Learn(ability, level);
    // A bonus of zero would let a caller's formula hold without the skill having any part in it.
    EXPECT_GT(Player().GetPlayerSkillBuff(ability), 0);
    return Player().GetPlayerSkillBuff(ability);
}

int DailyRow(AchievementType type)
{
    return Tables().AchievePeriodHasType(Daily, type);
}

int ChainOf(AchievementType type)
{
    for (int chain = 0; chain < Player().AchievementCheckerCnt(Permanent); ++chain) {
        if (Tables().GetAchievePermanentType(Tables().GetAchievePermanatStart(chain)) == type)
            return chain;
    }
    ADD_FAILURE() << "no lifetime chain of that kind";
    return 0;
}

}  // namespace

// What the next login's fill sets again in any case is left alone; what the account owns is emptied.
TEST_F(Progress, AResetEmptiesWhatTheAccountOwnsAndLeavesWhatTheLoginSetsAgain)
{
    // The tuple deduces its element types by value, so it holds copies: the snapshot taken before
    // the reset keeps its values when the player state changes.
    const auto untouched = [] {
        const PlayerMgr& player = Player();
        return std::tuple{player.GetChannel(),
                          player.GetExp(),
                          player.GetAttendance(),
                          player.GetFloor(),
                          player.GetDungeon(),
                          player.GetTower(),
                          player.GetAutoSkill(),
                          player.GetColosseumNum(),
                          player.GetColosseumWin(),
                          player.GetParty(PartyKind::Normal).slots,
                          player.GetPlayerSkillBuff(AbilityType::AddResStoneRate)};
    };
    Player().SetExp(7);
    Player().SetAttendance(9);
    Player().SetFloor(6);
    Player().SetDungeon(2);
    Player().SetTower(4);
    Player().SetAutoSkill(1e9, Post::No);
    Player().SetColosseumNum(3);
    Player().SetColosseumWin(5);
    Player().SetParty(PartyKind::Normal, {1, 2, -1, -1});
    LearnBonus(AbilityType::AddResStoneRate, 2);
    Player().SetStage(37, Post::No);
    Player().SetTemple(1, Post::No);
    const auto before = untouched();

    Player().SetArray();
    EXPECT_EQ(untouched(), before);
    // Level 0 is a real level, so an emptied one reads -1, as do the index and the temple; the
    // stage goes back to 0.
    EXPECT_EQ(std::tuple(Player().GetIDX(), Player().GetLv(), Player().GetStageFull(), Player().GetTemple()),
              std::tuple(-1, -1, 0, -1));
    EXPECT_EQ(Player().GetHeroLv(1), -1);
}

TEST_F(Progress, OnlyABossWinLeavesTheTenthStageAndOnlyPlayedStagesEarnPoints)
{
    struct Case {
        int from;
        StageWin win;
        int to;
        json points;
    };
    // Index 9 is the tenth stage. Clearing its waves leaves the player there without points, while
    // the boss win moves on to 10 and sends 1. BossAway moves 19 on to 20 but sends nothing, and
    // the step from 9999 to 10000 sends 2.
    for (const Case& test :
         {Case{8, StageWin::Waves, 9, "[[1]]"_json}, Case{9, StageWin::Waves, 9, json::array()},
          Case{9, StageWin::Away, 9, json::array()}, Case{9, StageWin::Boss, 10, "[[1]]"_json},
          Case{19, StageWin::BossAway, 20, json::array()}, Case{9999, StageWin::Boss, 10000, "[[2]]"_json}}) {
        Player().SetStage(test.from, Post::No);
        Player().AddStage(test.win);
        EXPECT_EQ(Player().GetStageFull(), test.to);
        EXPECT_EQ(Sent("UpdateTable.php", {"BattlePoint"}), test.points) << test.from;
    }
    Player().SetStage(3);
    EXPECT_EQ(Player().GetAchievementValue(Permanent, AchievementType::BestStage), 10000);
}

TEST_F(Progress, StagesBeyondTheTableWalkItsLoopingRows)
{
    std::set<int> rows;
    // The range is twice as long as the table, so every looping row comes up wherever the loop
    // starts: a table of 100 rows would be tried with stages 100 to 299.
    for (int stage = Tables().GetStageCount(); stage < 3 * Tables().GetStageCount(); ++stage) {
        Player().SetStage(stage, Post::No);
        rows.insert(Player().GetStageInTable());
    }
    EXPECT_EQ(*rows.begin(), Tables().GetNonLoopStageCount());
    EXPECT_EQ(std::ssize(rows), Tables().GetLoopStageCount());
}

TEST_F(Progress, ExperienceGivesOneLevelACallAndStopsAtTheLast)
{
    // This is enough for two levels with 1 left over, yet one call raises only one. The surplus is
    // kept, so the next call takes the second level although it adds 0.
    Player().AddEXP(Tables().GetPlayerNeedExp(0) + Tables().GetPlayerNeedExp(1) + 1);
    EXPECT_EQ(Player().GetLv(), 1);
    EXPECT_TRUE(Shows(Text::LevelUpTitle));
    Player().AddEXP(0);
    EXPECT_EQ(Player().GetLv(), 2);
    EXPECT_EQ(Player().GetExp(), 1);

    // With the game clock stopped, the notice can run out only on real time: it still shows after
    // 4.8 seconds and is gone by 5.3.
    Time().SetScale(0);
    Run(4.8);
    EXPECT_TRUE(Shows(Text::LevelUpTitle));
    Run(0.5);
    EXPECT_FALSE(Shows(Text::LevelUpTitle));

    Player().SetLv(Tables().GetPlayerMaxLv() + 5);
    Player().AddEXP(std::numeric_limits<int>::max());
    EXPECT_EQ(Player().GetLv(), Tables().GetPlayerMaxLv());
    EXPECT_EQ(Player().GetExp(), Player().GetNeedExp());
    Sent();
    Player().AddEXP(1);
    EXPECT_EQ(Network().QueuedCount(), 0);
}

TEST_F(Progress, RebirthAndKillsPayByTheStage)
{
    EXPECT_EQ(Player().GetReceivableResurrectionStone({}).base, 52);
    EXPECT_EQ(Player().GetRewardGoldWhenKillEnemy(), 1000);

    Player().SetStage(100, Post::No);
    EXPECT_EQ(Player().GetReceivableResurrectionStone({}).base, 173.5);
    EXPECT_EQ(Player().GetReceivableResurrectionStone({}).bonus, 0);
    // 1.1F differs slightly from 1.1, and the difference survives the widening to double. The
    // comparison allows only four units in the last place, so a plain 1.1 would fail here.
    EXPECT_DOUBLE_EQ(Player().GetReceivableResurrectionStone({.video = true, .diamonds = true}).bonus, 173.5 * 1.1F);
    EXPECT_EQ(Player().GetRebirthStage(), 0);
    const double kept = LearnBonus(AbilityType::RebirthStage, 4);
    // The bonus is per mille of the stage, so at stage 100 it is a tenth of its number with the
    // fraction cut: 45 would give stage 4.
    EXPECT_EQ(Player().GetRebirthStage(), static_cast<int>(kept) / 10);

    // 10010 cubed, and half as much again for five rebirths, as a float holds it.
    Player().SetResurrection(5);
    // Floats of this size lie 65,536 apart, so the exact product cannot be expected and this side
    // has to be rounded too.
    EXPECT_EQ(Player().GetRewardGoldWhenKillEnemy(), static_cast<float>(1'003'003'001'000.0) * 1.5F);
}

TEST_F(Progress, TheFairyStopsAtHerLastLevelAndHerBonusesAddUp)
{
    // Only two levels are left, so asking for five gives two, and the daily counter takes the
    // levels gained, not those asked for.
    Player().SetFairyLv(Tables().GetFairyMaxLv() - 2);
    Player().AddFairyLv(5);
    EXPECT_TRUE(Player().GetFairyIsMaxLv());
    EXPECT_EQ(Player().GetAchievementValue(Daily, AchievementType::FairyLevelUps), 2);
    EXPECT_EQ(Player().GetFairyLvUpCost(5), 0);

    Player().SetFairyLv(10);
    Player().SetResurrection(25);
    EXPECT_EQ(Player().GetFairyReward(), std::nearbyint(Tables().GetFairyReward(10) * 11));

    Player().AutoCollectFairy();
    // Both bonuses are per mille and are added before they shorten the time: 100 and 50 would
    // leave 85 % of the table's value.
    const double faster =
        LearnBonus(AbilityType::ReduceFairyTimeRate, 4) + Player().GetFairySkillBuff(AbilityType::ReduceFairyTimeRate);
    EXPECT_GT(Player().GetFairySkillBuff(AbilityType::ReduceFairyTimeRate), 0);
    EXPECT_NEAR(Player().GetFairyTime(), Tables().GetFairyTime(10) * (1 - faster / 1000), 0.011);
    LearnBonus(AbilityType::ReduceFairyTimeRate, 1000);
    EXPECT_EQ(Player().GetFairyTime(), 1);
}

TEST_F(Progress, AFairyJoinsOnTheStageThatSheNamesAndIsPostedOnce)
{
    constexpr int Dewdrop = 1;
    // The requirement counts stages from one. If it named stage 50, index 48 would still be too
    // early, and index 49, reached below, would be the first to count.
    Player().SetStage(Tables().GetFairyRequirementValue(Dewdrop) - 2, Post::No);
    Player().AutoCollectFairy();
    EXPECT_EQ(Network().QueuedCount(), 0);
    Player().SetStage(Player().GetStageFull() + 1, Post::No);
    Player().AutoCollectFairy();
    // The outer brackets hold the requests, the next the members asked for and the innermost the
    // album list itself, so this is a single post.
    EXPECT_EQ(Sent("UpdateFairy.php", {"FairyAlbums"}), "[[[0,1]]]"_json);
}

TEST_F(Progress, ADailyGoalIsClaimedOnceAndCountsTowardsTheGoalOfClaims)
{
    const int login = DailyRow(AchievementType::Logins);
    ASSERT_TRUE(Player().CanClaimAchievement(Daily, login));
    const int item = Tables().GetAchievePeriodRewardType(Daily, login);
    const double before = Player().GetResource(item);

    Player().AddAchievementChecker(Daily, login);
    EXPECT_EQ(Player().GetResource(item), before + Tables().GetAchievePeriodRewardValue(Daily, login));
    EXPECT_FALSE(Player().GetAchieveCheck(Daily));
    EXPECT_EQ(Player().GetAchievementValue(Daily, AchievementType::DailyClaims), 1);
    EXPECT_TRUE(Shows(Text::RewardReceived));
}

TEST_F(Progress, AChainCountsStagesFromOneAndNeverOffersItsLastRow)
{
    int chain = 0;
    // The assertion also advances the search, so a table without such a chain ends the test
    // instead of reading past the last chain.
    while (Tables().GetAchievePermanentType(Player().GetAchievePermanentIDX(chain)) != AchievementType::BestStage)
        ASSERT_LT(++chain, Player().AchievementCheckerCnt(Permanent));
    const int goal = Tables().GetAchievePermanentValue(Player().GetAchievePermanentIDX(chain));
    Player().SetStage(goal - 2);
    EXPECT_FALSE(Player().CanClaimAchievement(Permanent, chain));
    Player().SetStage(goal - 1);
    EXPECT_TRUE(Player().CanClaimAchievement(Permanent, chain));

    Player().SetAchievementValue(Permanent, AchievementType::BestStage, 1e12);
    Player().SetAchievementChecker(Permanent, chain, 10'000);
    EXPECT_FALSE(Player().CanClaimAchievement(Permanent, chain));
}

// A chain stands at the goal after those claimed, and stays at its last row once every goal is claimed.
TEST_F(Progress, AChainStandsAtTheGoalAfterThoseClaimed)
{
    const int chain = ChainOf(AchievementType::BestStage);
    // The thirteenth claim brings the chain to 2000, its last goal, and 99 claims leave it there.
    for (const auto& [claims, goal] : {std::pair{0, 10}, {1, 30}, {2, 50}, {12, 1500}, {13, 2000}, {99, 2000}}) {
        Player().SetAchievementChecker(Permanent, chain, claims);
        EXPECT_EQ(Tables().GetAchievePermanentValue(Player().GetAchievePermanentIDX(chain)), goal) << claims;
    }
}

// The account level counts from one wherever a goal reads it.
TEST_F(Progress, TheAccountLevelCountsFromOne)
{
    Player().SetEventDays(3);
    const int chain = ChainOf(AchievementType::AccountLv);
    const int goal = Tables().GetAchievePermanentValue(Player().GetAchievePermanentIDX(chain));
    // With a goal of 10, a stored level of 8 reads as 9 and is refused, while 9 reads as 10 and is
    // ready.
    for (const auto& [lv, ready] : {std::pair{goal - 2, false}, {goal - 1, true}}) {
        Player().SetLv(lv);
        EXPECT_EQ(Player().CanClaimAchievement(Permanent, chain), ready) << "level " << lv;
        EXPECT_EQ(Player().GetEventValueFromType(AchievementType::AccountLv), lv + 1);
    }
}

TEST_F(Progress, EventMissionsCountOnlyOnOpenDaysAndBoxesGoToTheMailbox)
{
    const int boxMission = Tables().GetEventIDX(2, 2);
    ASSERT_EQ(Tables().GetEventRewardType(boxMission), RewardType::RewardBox);

    Player().CountProgress(AchievementType::BossWins, 1000);
    EXPECT_EQ(Player().GetEventValueFromType(AchievementType::BossWins), 0);
    // Not even the missions that last the whole event count before its first day.
    Player().SetEventDays(0);
    Player().AddEventValue(AchievementType::EventClaims, 1);
    EXPECT_EQ(Player().GetEventValueFromType(AchievementType::EventClaims), 0);
    Player().SetEventDays(2);
    // The fraction is cut, not rounded, so 1000 is posted. Had the progress made before the event
    // been kept, the sum would be 2000.
    Player().CountProgress(AchievementType::BossWins, 1000.7);
    EXPECT_TRUE(Player().GetEventCheckable(2));
    EXPECT_EQ(Sent("UpsertTable.php", {"E_Value"}), "[[1000]]"_json);

    Player().CompleteEventCheck(boxMission);
    EXPECT_TRUE(Player().GetEventCheck(boxMission));
    EXPECT_EQ(Player().GetEventValueFromType(AchievementType::EventClaims), 1);
    EXPECT_TRUE(Player().Badges().mail);
    EXPECT_TRUE(Shows(Text::RewardMailed));
    EXPECT_EQ(Sent("InsertMail.php", {"M_ItemType", "M_ItemValue"}), "[[4,2]]"_json);

    // Once every mission that the day has reached is claimed, its badge goes out.
    for (int mission = 0; mission < Tables().GetEventCount(); ++mission) {
        // A claim raises the count of claims, so values are read afresh for each mission: one that
        // waits for claims can become ready during this pass.
        if (Tables().GetEventDailyType(mission) == 2 && !Player().GetEventCheck(mission) &&
            Player().GetEventValueFromIDX(mission) >= Tables().GetEventAchivementValue(mission))
            Player().CompleteEventCheck(mission);
    }
    EXPECT_FALSE(Player().GetEventCheckable(2)) << "the day's badge outlived its claims";
}

TEST_F(Progress, TheTempleGradeFollowsItsOfferings)
{
    EXPECT_EQ(Player().GetTempleGrade(), 0);
    Player().SetTemple(1);
    // The pairs stand on both sides of each step: grades begin at 12, 21, 29, 35 and 38 offerings,
    // and more than that stays at 5.
    for (const auto& [offered, grade] :
         {std::pair{11, 0}, {12, 1}, {20, 1}, {21, 2}, {28, 2}, {29, 3}, {34, 3}, {35, 4}, {37, 4}, {38, 5}, {99, 5}}) {
        Player().SetResource(Tables().GetTempleResource(1), offered);
        EXPECT_EQ(Player().GetTempleGrade(), grade) << offered;
    }
}

TEST_F(Progress, ASeasonRewardIsMailedOnce)
{
    Player().SetSaveRank({.rank = 7, .score = 1200, .last = 1000});
    // The first call mails the reward and uses up the result, so the second finds nothing to claim
    // and mails nothing.
    Player().GetSaveRank();
    Player().GetSaveRank();
    EXPECT_TRUE(Shows(Text::NothingToClaim));
    EXPECT_EQ(Sent("InsertMail.php", {"M_Name", "M_ItemIDX", "M_ItemValue"}), "[[108,1,250]]"_json);
}

}  // namespace game
