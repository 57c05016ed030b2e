/*
 * Packs the contents of boxes, the attendance calendar and the draws. Rewards are read through
 * Goods, which notes them as given, and a pool in a sheet is spread into one table row per member.
 * Both boxes and calendar are checked for gaps: a box must hold something, and each day of each
 * month must have a reward.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

// The boss chests, the box for time away and the event stage's prize.
constexpr std::array BoxesOfTheRules{14, 15, 16, 17, 18};
constexpr int Months = 12;
constexpr int DaysPerMonth = 31;
constexpr size_t GachaKinds = 5;

void PackBoxes(Job& job)
{
    const Sheet& boxes = job.sources["RewardBox"];
    std::set<int> filled;
    for (const Record& row : job.sources["RewardGroup"]) {
        const int box = job.sources.Follow(row, "box", "RewardBox").Position();
        filled.insert(box);
        // Each member of a pool carries the row's full weight, so a pool of ten with weight 5
        // weighs 50 in total against the other rows of the box.
        for (const Reward& prize : job.goods.GivePool(row, "prize", {Kind::Item, Kind::Hero, Kind::Artifact}))
            job.tables["RewardGroup"].Add(box, prize.Cells(), row.Count("weight", 1));
    }
    for (const Record& box : boxes) {
        box.Require(filled.contains(box.Position()), "RewardGroup.csv puts nothing into this box");
        job.tables["RewardBox"].Add(job.Name("Box", box), job.Info("Box", box));
    }
    // No sheet hands these boxes out, so without this note they could count as given by nobody.
    for (const int box : BoxesOfTheRules)
        job.goods.NoteGiven(Kind::Box, boxes[box].Position());
}

void PackAttendance(Job& job)
{
    const Sheet& days = job.sources["Attendance"];
    // Keyed by month and day, both from 1.
    std::map<std::array<int, 2>, Reward> calendar;
    for (const Record& row : days) {
        const int day = row.Count("day", 1);
        const Reward reward =
            job.goods.Give(row, row.Text("reward"), {Kind::Item, Kind::Hero, Kind::Artifact, Kind::Box});
        // One row can serve the same day in several months, and emplace refuses a date that is
        // already taken.
        for (const int month : row.Counts("months")) {
            row.Require(month >= 1 && month <= Months && day <= DaysPerMonth, "there is no such date");
            row.Require(calendar.emplace(std::array{month, day}, reward).second,
                        fmt::format("month {} has this day already", month));
        }
    }
    // Every month has 31 days here, February too, which makes 372 rows. The day is not written and
    // follows from the order of the rows, so none may be left out. The month is written from 0:
    // March becomes 2.
    for (int month = 1; month <= Months; ++month) {
        for (int day = 1; day <= DaysPerMonth; ++day) {
            days.Require(calendar.contains({month, day}), fmt::format("month {} lacks day {}", month, day));
            job.tables["Attendance"].Add(month - 1, calendar[{month, day}].Cells());
        }
    }
}

void PackGacha(Job& job)
{
    const Sheet& gacha = job.sources["Gacha"];
    // The number of a draw's kind is its place in this list, which comes from the sheet itself.
    const std::vector<std::string_view> kinds = gacha.Values("kind");
    gacha.Require(kinds.size() == GachaKinds, "the game has five kinds of draw");
    for (const Record& row : gacha) {
        for (const Reward& prize : job.goods.GivePool(row, "prize", {Kind::Item, Kind::Hero, Kind::Artifact})) {
            // Shards are numbered after the sheet's items, so with 40 items in the sheet an id of
            // 39 is refused and 40 is accepted.
            row.Require(prize.kind != Kind::Item || prize.id >= job.sources["Item"].Size(),
                        "the only items that a draw can show are shards");
            job.tables["Gacha"].Add(row.Choice("kind", kinds), static_cast<int>(prize.kind), prize.id,
                                    row.Count("weight", 1));
        }
    }
}

}  // namespace

void PackRewards(Job& job)
{
    PackBoxes(job);
    PackAttendance(job);
    PackGacha(job);
}

}  // namespace pack::tables
