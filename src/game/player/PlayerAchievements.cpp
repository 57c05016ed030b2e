/*
 * Keeps the achievement counters and claims of each category and works out which goals can be
 * claimed. Progress comes in through CountProgress, RaiseBest and BeatBest, which feed both the
 * achievement and the event counters. AddAchievementValue stores and reports it, then refreshes
 * the claimable flags. CheckAchieve reads nothing but those flags, so code that changes a counter
 * or a claim by the plain setters must call UpdateAchiveCheck itself for them to follow.
 */
#include "game/core/OneButtonMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

#include <algorithm>

namespace game {

namespace {

using enum AchievementCategory;

// The tables answer with a row, and row 0 is a real goal; only a negative number means that there
// is none.
bool HasGoalOfType(AchievementCategory category, AchievementType type)
{
    const int firstGoal =
        category == Permanent ? Tables().AchievePermanentHasType(type) : Tables().AchievePeriodHasType(category, type);
    return firstGoal >= 0;
}

}  // namespace

AchievementState& PlayerMgr::Achievements(AchievementCategory category)
{
    return m_Achievements.at(static_cast<size_t>(category));
}

const AchievementState& PlayerMgr::GetAchievements(AchievementCategory category) const
{
    return m_Achievements.at(static_cast<size_t>(category));
}

// The counters that are read from the live state and never stored.
std::optional<int> PlayerMgr::ComputedCounter(AchievementType type) const
{
    switch (type) {
    case AchievementType::Rebirths: return m_Progress.resurrection;
    case AchievementType::HeroesOwned: return HeroCnt();
    case AchievementType::HeroesAwakened4: return HeroAwakenCnt(4);
    case AchievementType::HeroesAwakened5: return HeroAwakenCnt(5);
    // The stored level counts from zero: a stored 9 meets a goal of level 10.
    case AchievementType::AccountLv: return m_Account.lv + 1;
    case AchievementType::HeroGradeSum: return SumHeroGrade();
    default: return std::nullopt;
    }
}

void PlayerMgr::CountProgress(AchievementType type, double amount)
{
    AddAchievementValue(type, amount);
    AddEventValue(type, amount);
}

// Records a value that reaches the best so far. A tie counts, since it renews the daily and weekly
// counters of that type.
void PlayerMgr::RaiseBest(AchievementType type, int value)
{
    // The permanent best decides for all achievement categories, and the event's own best for the
    // event. With a permanent best of 30, another 30 is written again, while a 29 leaves the daily
    // and weekly counters alone.
    if (GetAchievementValue(Permanent, type) <= value)
        AddAchievementValue(type, value, Tally::Replace);
    if (GetEventValueFromType(type) <= value)
        AddEventValue(type, value, Tally::Replace);
}

// Records a value only when it exceeds the best of the given category.
void PlayerMgr::BeatBest(AchievementCategory category, AchievementType type, int value)
{
    if (GetAchievementValue(category, type) < value)
        AddAchievementValue(type, value, Tally::Replace);
    if (GetEventValueFromType(type) < value)
        AddEventValue(type, value, Tally::Replace);
}

double PlayerMgr::GetAchievementValue(AchievementCategory category, AchievementType type) const
{
    // A computed counter hides whatever is stored for its type and is the same in every category.
    if (const auto computed = ComputedCounter(type))
        return *computed;
    return GetAchievements(category).values.at(static_cast<size_t>(type));
}

double PlayerMgr::GetAchievementProgress(AchievementCategory category, AchievementType type) const
{
    // For types that count from zero, a stored 9 is the tenth step and so meets a goal of 10.
    return GetAchievementValue(category, type) + (CountsFromZero(type) ? 1 : 0);
}

void PlayerMgr::SetAchievementValue(AchievementCategory category, AchievementType type, double value)
{
    Achievements(category).values.at(static_cast<size_t>(type)) = value;
}

void PlayerMgr::AddAchievementValue(AchievementType type, double value, Tally tally)
{
    for (const AchievementCategory category : AchievementCategories) {
        // A category with no goal of this type neither stores the value nor reports it.
        if (!HasGoalOfType(category, type))
            continue;
        double& counter = Achievements(category).values.at(static_cast<size_t>(type));
        counter = tally == Tally::Replace ? value : counter + value;
        Sync().UpdateAchievementValue(category, type);
    }
    UpdateAchiveCheck();
}

int PlayerMgr::GetAchievementChecker(AchievementCategory category, int num) const
{
    return GetAchievements(category).claims.at(num);
}

void PlayerMgr::SetAchievementChecker(AchievementCategory category, int num, int claims)
{
    Achievements(category).claims.at(num) = claims;
}

int PlayerMgr::AchievementCheckerCnt(AchievementCategory category) const
{
    return static_cast<int>(GetAchievements(category).claims.size());
}

int PlayerMgr::GetAchievePermanentIDX(int chain) const
{
    // The number of claims is also the place in the chain: after two claims the goal is two links
    // on from the start row.
    int row = Tables().GetAchievePermanatStart(chain);
    // A chain may have been shortened since it was claimed: it then stands at its last row.
    for (int left = GetAchievementChecker(Permanent, chain); left > 0 && Tables().GetAchievePermanentNext(row) >= 0;
         --left)
        row = Tables().GetAchievePermanentNext(row);
    return row;
}

bool PlayerMgr::CanClaimAchievement(AchievementCategory category, int num) const
{
    const CSVMgr& tables = Tables();
    // A goal outside the permanent chains pays once, so a single claim shuts it until its claims
    // are set back to zero.
    if (category != Permanent) {
        return GetAchievementChecker(category, num) == 0 &&
               GetAchievementProgress(category, tables.GetAchievePeriodType(category, num)) >=
                   tables.GetAchievePeriodValue(category, num);
    }
    const int row = GetAchievePermanentIDX(num);
    // The last row of a chain only marks its end and can't be claimed: a chain of three rows pays
    // twice.
    return tables.GetAchievePermanentNext(row) >= 0 &&
           GetAchievementProgress(Permanent, tables.GetAchievePermanentType(row)) >=
               tables.GetAchievePermanentValue(row);
}

// Call this only for a goal that CanClaimAchievement allows; the claim is paid here without asking
// again.
void PlayerMgr::AddAchievementChecker(AchievementCategory category, int num)
{
    const CSVMgr& tables = Tables();
    const bool chain = category == Permanent;
    // The row, and with it the reward, must be looked up before the claim is counted, because one
    // more claim moves a permanent chain on to its next goal.
    const int row = chain ? GetAchievePermanentIDX(num) : num;
    const int item =
        chain ? tables.GetAchievePermanentRewardType(row) : tables.GetAchievePeriodRewardType(category, row);
    const double amount =
        chain ? tables.GetAchievePermanentRewardValue(row) : tables.GetAchievePeriodRewardValue(category, row);

    if (category == Daily)
        CountProgress(AchievementType::DailyClaims);
    ++Achievements(category).claims.at(num);
    AddResource(item, amount);
    Sync().UpdateAchievementChecker(category, num);
    ShowReward(Text::RewardReceived, {RewardType::Item, item, amount});
    // The claim has changed what is open; without a new check the flag could still stand for the
    // goal just paid.
    UpdateAchiveCheck();
}

void PlayerMgr::UpdateAchiveCheck()
{
    for (const AchievementCategory category : AchievementCategories) {
        bool claimable = false;
        // One claimable goal is enough for the flag, so the search stops at the first.
        for (int num = 0; num < AchievementCheckerCnt(category) && !claimable; ++num)
            claimable = CanClaimAchievement(category, num);
        Achievements(category).claimable = claimable;
    }
}

bool PlayerMgr::CheckAchieve() const
{
    return std::ranges::any_of(m_Achievements, &AchievementState::claimable);
}

}  // namespace game
