/*
 * Writes the tables of everything that asks the player to reach a number: periodic goals,
 * achievement chains, event missions and quests. Each goal names a counter, which Counter resolves
 * to its row in Achievement_Type, refusing one that is kept in a way the sheet cannot use. Rewards
 * are read through job.goods, which also notes them as given. PackCounters has to run before
 * PackChains, which looks up counters by fixed row numbers. Achievement_Order gets its rows from
 * PackPeriodic first and from PackChains after that.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

constexpr int CounterCount = 31;
constexpr int EventCounterCount = 30;
constexpr int EventDays = 5;
constexpr size_t RewardsPerQuest = 3;

constexpr auto Periods = WordList("Daily", "Weekly");
// Daily is 0 and Weekly is 1, so the chains, which never start anew, form group 2 in
// Achievement_Order.
constexpr int Lifetime = Periods.size();

// The game keeps a counter only while some achievement measures it, and its rules read these ones back.
constexpr int PlayedHoursCounter = 4;
constexpr int ArenaScoreCounter = 18;
constexpr std::array RecordCounters{7, 11, 14, 25};

// `unfit` is the way of keeping a counter that the asking sheet cannot use.
const Record& Counter(Job& job, const Record& goal, std::string_view unfit)
{
    const Record& counter = job.sources.Follow(goal, "counter", "Achievement_Type");
    goal.Require(counter.Text("kept") != unfit, fmt::format("{} is kept for {} only", counter.Key(), unfit));
    return counter;
}

// A goal of 1 may have wording of its own, without a number. If there is none, it reads like any
// other goal.
int GoalText(Job& job, const Record& goal, int value)
{
    const std::string once = fmt::format("Goal{}Once", goal.Text("counter"));
    if (value == 1 && job.wording.Has(once))
        return job.wording.Row(job.wording.Get(once, goal.Where()));
    return job.Info("Goal", goal, "counter");
}

void PackCounters(Job& job)
{
    const Sheet& counters = job.sources["Achievement_Type"];
    counters.Require(counters.Size() == CounterCount, fmt::format("the game has {} counters", CounterCount));
    for (const Record& counter : counters) {
        // Called only to refuse an unknown word, and the result is not stored.
        counter.Choice("kept", WordList("Everywhere", "Achievements", "Event", "Live"));
        // The row has no cells. The table only needs as many rows as there are counters.
        job.tables["Achievement_Type"].Add();
    }
}

void PackPeriodic(Job& job)
{
    const Sheet& goals = job.sources["Achievement_Period"];
    // The size of each set is the next free place in its period. A plain set would merge two goals
    // with the same counter and hand out a place twice.
    std::array<std::multiset<int>, Periods.size()> counters;
    for (const Record& goal : goals) {
        const int period = goal.Choice("period", Periods);
        const int counter = Counter(job, goal, "Event").Position();
        const int value = goal.Count("goal", 1);
        const Reward reward = job.goods.GiveItem(goal, "reward");
        job.tables["Achievement_Period"].Add(job.Name("Goal", goal, "counter"), GoalText(job, goal, value), period,
                                             counter, value, reward.id, reward.count);
        // The place is read before the insertion, so it counts from 0: a daily, a weekly and
        // another daily goal get 0, 0 and 1.
        job.tables["Achievement_Order"].Add(period, counters[period].size());
        counters[period].insert(counter);
    }
    const auto& [daily, weekly] = counters;
    goals.Require(daily.contains(PlayedHoursCounter), "the game needs a daily goal of Hours");
    goals.Require(weekly.contains(ArenaScoreCounter), "the game needs a weekly goal of ArenaScore");
}

void PackChain(Job& job, const Record& chain)
{
    Table& table = job.tables["Achievement"];
    const std::vector<int> goals = chain.Counts("goals");
    // Finds the first neighbours that do not rise. Equal goals count as such, so 10 10 is refused.
    chain.Require(std::ranges::adjacent_find(goals, std::greater_equal()) == goals.end(), "the goals must rise");
    const int counter = Counter(job, chain, "Event").Position();
    const Reward reward = job.goods.GiveItem(chain, "reward");
    const Phrase name = job.wording.Name("Goal", chain, "counter");

    // A chain ends in a row that is never claimed and only shows that all is done; it repeats the last goal.
    const int length = static_cast<int>(goals.size());
    // Goals of 10 and 20 with a reward of 5 and 5 more give three rows: goals 10, 20, 20 and
    // rewards 5, 10, 10. Only the first is marked True. Each row points to the one after it, whose
    // number is the table's size plus 1 while the current row is not yet added, and the last
    // points to None.
    for (int link = 0; link <= length; ++link) {
        // Keeps the closing row on the last goal, as there is no goal at index `length`.
        const int tier = std::min(link, length - 1);
        table.Add(job.wording.Row(job.wording.Fill("PhraseNumbered", {name, tier + 1})),
                  GoalText(job, chain, goals[tier]), link == 0 ? "True" : "False",
                  link == length ? None : table.Size() + 1, counter, goals[tier], reward.id,
                  reward.count + tier * chain.Count("more"));
    }
    job.tables["Achievement_Order"].Add(Lifetime, chain.Position());
}

bool HasChain(Job& job, const Record& counter)
{
    return std::ranges::count(job.sources["Achievement"].Values("counter"), counter.Key()) > 0;
}

void PackChains(Job& job)
{
    const Sheet& chains = job.sources["Achievement"];
    for (const Record& chain : chains)
        PackChain(job, chain);
    // These rows exist, because PackCounters has already checked the number of counters.
    for (const int number : RecordCounters) {
        const Record& counter = job.sources["Achievement_Type"][number];
        chains.Require(HasChain(job, counter), fmt::format("the game needs a chain of {}", counter.Key()));
    }
}

void PackEvent(Job& job)
{
    const Sheet& missions = job.sources["Event"];
    // Slot 0 is for the final reward, and slots 1 to 5 are for the days.
    std::array<int, EventDays + 1> perDay{};
    for (const Record& mission : missions) {
        const int day = mission.Count("day");
        // Has to come before the count below, which uses the day as an index.
        mission.Require(day <= EventDays, "the event has five days");
        ++perDay[day];

        const int counter = Counter(job, mission, "Achievements").Position();
        // The event keeps counters 0 to 29, so the last of the 31 cannot be used.
        mission.Require(counter < EventCounterCount, "the event does not keep this counter");
        const int value = mission.Count("goal", 1);
        const Reward reward = job.goods.Give(mission, mission.Text("reward"),
                                             {Kind::Item, Kind::Hero, Kind::Artifact, Kind::Box, Kind::Exp});
        job.tables["Event"].Add(job.Name("Goal", mission, "counter"), GoalText(job, mission, value), day, counter,
                                value, reward.Cells());
    }
    // With slot 0 settled by the first test, the minimum shows whether one of the five days is
    // empty.
    missions.Require(perDay[0] == 1 && std::ranges::min(perDay) > 0, "needs one final reward and missions every day");
}

void PackQuest(Job& job)
{
    for (const Record& step : job.sources["Quest"]) {
        const Record& counter = Counter(job, step, "Event");
        // A Live counter needs no achievement to be kept, while a quest on any other would never
        // move without a chain.
        step.Require(counter.Text("kept") == "Live" || HasChain(job, counter),
                     fmt::format("{} only counts if Achievement.csv has a chain of it", counter.Key()));
        const int value = step.Count("goal", 1);
        const std::vector<Reward> rewards =
            job.goods.GiveList(step, "rewards", RewardsPerQuest,
                               {Kind::Item, Kind::Hero, Kind::Artifact, Kind::Speed, Kind::Box, Kind::Exp});
        // RewardCells fills up to three slots, so each row has the same width.
        job.tables["Quest"].Add(job.Name("Quest", step), GoalText(job, step, value), counter.Position(), value,
                                RewardCells(rewards, RewardsPerQuest));
    }
}

}  // namespace

void PackGoals(Job& job)
{
    PackCounters(job);
    PackPeriodic(job);
    PackChains(job);
    PackEvent(job);
    PackQuest(job);
}

}  // namespace pack::tables
