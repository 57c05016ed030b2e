/*
 * Writes the tables for the places where battles happen: episodes, stages, dungeons, raids, the
 * tower and the temples. Each function reads its own sheet, checks it against the numbers that the
 * game has fixed, and adds the rows. None of them reads a table that another one fills. What a
 * place hands out is noted in job.goods, either by the call that reads the reward or by an
 * explicit NoteGiven.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

constexpr size_t StepsPerStage = 8;
constexpr int LowestRaidLevel = 21;  // the first wave is 20 levels below the bosses
constexpr int RaidHealthRows = 3;
constexpr int TowerStartFloors = 41;  // the lobby offers floors 0, 20 and 40

constexpr size_t TempleGrades = 5;
constexpr size_t PlainTempleGrades = 3;
// The Hero rows that the game grants, in the order of the temples.
constexpr std::array TempleHeroes{29, 18, 19, 42};
const std::vector TempleDonations{12, 9, 8, 6, 3};

void PackEpisodes(Job& job)
{
    const Sheet& episodes = job.sources["Episode"];
    episodes.Require(episodes.Size() > 0, "has no episode");
    for (const Record& episode : episodes) {
        // The sheet gives the boss's health as a multiple, and the table stores what is added to
        // the normal health in per mille: 3 becomes 2000, and 1 becomes 0.
        job.tables["Episode"].Add(job.Name("Episode", episode), job.sources.Follow(episode, "boss", "Hero").Position(),
                                  (episode.Count("bossHealth", 1) - 1) * Whole);
    }
}

void PackStages(Job& job)
{
    Table& table = job.tables["Stage"];
    bool repeats = false;
    for (const Record& stages : job.sources["Stage"]) {
        // Once a row repeats, each later one must too.
        stages.Require(stages.Flag("repeats") || !repeats, "the rows that repeat must come last");
        repeats = stages.Flag("repeats");

        std::vector<int> steps;
        for (const std::string_view step : stages.List("steps"))
            steps.push_back(stages.ToChoice(step, WordList("Skip", "Fight", "Walk")));
        stages.Require(steps.size() <= StepsPerStage, "a stage has at most eight steps");
        // Fills up with 0, which is Skip: "Walk, Fight" is stored as 2 1 0 0 0 0 0 0.
        steps.resize(StepsPerStage);
        // One source row can describe many stages, and each gets a table row of its own. Add
        // returns the new row's number, so a gap, a duplicate or a wrong order is refused.
        for (const int stage : stages.Counts("stages"))
            stages.Require(table.Add(repeats ? 1 : 0, steps) == stage, "the stages must count up from 0");
    }
    // Rows that repeat come last, so the flag of the last row is enough. An empty sheet fails here
    // as well.
    job.sources["Stage"].Require(repeats, "at least one row must repeat");
}

// A row's difficulty is its place among the rows of the same dungeon or raid.
int DifficultyOf(const Sheet& sheet, const Record& row, std::string_view column)
{
    // Counts the earlier rows with the same name: the first row of a raid gets 0, the third gets
    // 2, and a fourth would get 3 and is refused.
    const auto difficulty = std::count_if(sheet.begin(), sheet.begin() + row.Position(),
                                          [&](const Record& other) { return other.Text(column) == row.Text(column); });
    row.Require(difficulty < std::ssize(Difficulties), "there are only three difficulties");
    return static_cast<int>(difficulty);
}

// The row of the counter that holds the clears of this dungeon or raid.
int ClearCounter(Job& job, const Record& row)
{
    const Record& counter = job.sources.Follow(row, "clears", "ResetItem");
    row.Require(counter.Text("resets") == "Never", "clears unlock the next difficulty, so they must never reset");
    return counter.Position();
}

void PackDungeons(Job& job)
{
    constexpr auto Weekdays = WordList("Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat");
    // One bit for each of the seven days, which makes 127.
    constexpr int EveryDay = (1 << Weekdays.size()) - 1;

    const Sheet& dungeons = job.sources["Dungeon"];
    for (const Record& row : dungeons) {
        const int dungeon = row.Choice("dungeon", dungeons.Values("dungeon"));
        // Sunday is the lowest bit, so Monday and Wednesday give 2 + 8 = 10. Naming a day twice
        // changes nothing.
        int days = 0;
        for (const std::string_view day : row.Words("days"))
            days |= 1 << row.ToChoice(day, Weekdays);
        // Dungeons are numbered from 0, so this only binds the rows of the first one.
        row.Require(dungeon > 0 || days == EveryDay, "the tutorial needs the first dungeon open every day");

        const Reward reward = job.goods.GiveItem(row, "reward");
        job.tables["Dungeon"].Add(job.Name("Dungeon", row, "dungeon"), job.Info("Dungeon", row, "dungeon"), dungeon,
                                  DifficultyOf(dungeons, row, "dungeon"), days, reward.id, reward.count,
                                  job.sources.Follow(row, "map", "Episode").Position(), row.Count("level", 1),
                                  ClearCounter(job, row));
    }
}

void PackRaids(Job& job)
{
    Wording& wording = job.wording;
    const Sheet& raids = job.sources["Raid"];
    raids.Require(raids.Size() >= RaidHealthRows, "the game reads extraHealth from the first three rows");
    for (const Record& row : raids) {
        const int difficulty = DifficultyOf(raids, row, "raid");
        // The word in the sheet has to agree with the place that DifficultyOf has counted, as the
        // number is stored and the word picks the label.
        row.Require(row.Choice("difficulty", Difficulties) == difficulty, "the difficulties must come in order");
        const int level = row.Count("level", LowestRaidLevel);
        const int box = job.sources.Follow(row, "box", "RewardBox").Position();
        // The box comes from a plain column and not from a reward text, so it has to be noted by
        // hand.
        job.goods.NoteGiven(Kind::Box, box);

        job.tables["Raid"].Add(job.Name("Raid", row, "raid"),
                               wording.Row(wording.Fill("PhraseRaidInfo", {level, job.goods.Name(Kind::Box, box)})),
                               wording.Row(wording.Get("Difficulty" + row.Text("difficulty"), row.Where())),
                               row.Choice("raid", raids.Values("raid")), difficulty, level, box,
                               row.Rate("extraHealth"), row.Count("grade"), ClearCounter(job, row));
    }
}

void PackTower(Job& job)
{
    Table& table = job.tables["Tower"];
    for (const Record& floors : job.sources["Tower"]) {
        // This is a copy whose count grows with the floors. A row for floors 0 1 2 with a count of
        // 100 and 50 more gives 100, 150 and 200, and the next row starts from its own count.
        Reward reward = job.goods.Give(floors, floors.Text("reward"),
                                       {Kind::Item, Kind::Hero, Kind::Artifact, Kind::Speed, Kind::Box, Kind::Exp});
        for (const int floor : floors.Counts("floors")) {
            // Add returns the floor's row number, so the floors have to be listed without gaps
            // across all rows.
            floors.Require(table.Add(floors.Count("grade"), reward.Cells()) == floor, "floors must count up from 0");
            reward.count += floors.Count("more");
        }
    }
    job.sources["Tower"].Require(table.Size() > TowerStartFloors, "a climb can start at floor 40");
}

// Reads a column that holds one number for each grade of a temple.
std::vector<int> ByTempleGrade(const Record& temple, std::string_view column)
{
    std::vector<int> values = temple.Counts(column);
    temple.Require(values.size() == TempleGrades, fmt::format("{} takes five numbers", column));
    return values;
}

void PackTemples(Job& job)
{
    const Sheet& temples = job.sources["Temple"];
    // Has to be checked before the loop, which looks up TempleHeroes by the temple's row.
    temples.Require(temples.Size() == std::ssize(TempleHeroes), "the game has four temples");
    for (const Record& temple : temples) {
        const int number = temple.Position();
        const Record& hero = job.goods.OwnableHero(temple.Text("hero"), temple);
        temple.Require(hero.Position() == TempleHeroes[number],
                       fmt::format("the game grants hero row {} at this temple", TempleHeroes[number]));
        temple.Require(temple.Counts("donation") == TempleDonations, "the game's grades need donations of 12 9 8 6 3");

        // The sheet names the favour as a bare item, without an amount, so the reward and price
        // readers are not used. It is both earned and offered at the temple, and is noted as given
        // and as spent.
        const int favour = job.goods.Item(temple.Text("favour"), temple);
        job.goods.NoteGiven(Kind::Hero, hero.Position());
        job.goods.NoteGiven(Kind::Item, favour);
        job.goods.NoteSpent(favour);

        // Each temple has two effects: a plain one, and a grand one for the last grades.
        std::vector effects(PlainTempleGrades, 2 * number);
        // Temple 1 ends up with 2 2 2 3 3. These are the same effect numbers that NotePlaces asks
        // for.
        effects.resize(TempleGrades, 2 * number + 1);
        job.tables["Temple"].Add(favour, ByTempleGrade(temple, "offerings"), TempleDonations,
                                 ByTempleGrade(temple, "heroesNeeded"), ByTempleGrade(temple, "damage"), effects,
                                 FirstTempleVoice + number);
    }
}

}  // namespace

void PackBattles(Job& job)
{
    PackEpisodes(job);
    PackStages(job);
    PackDungeons(job);
    PackRaids(job);
    PackTower(job);
    PackTemples(job);
}

}  // namespace pack::tables
