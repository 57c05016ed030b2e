/*
 * Packs the tables around a player's progress: account levels, the fairy and its album, player
 * skills, expeditions and chat channels. The two level tables are computed from a single row of
 * coefficients, while the others follow their sheets row by row. Prices and found boxes pass
 * through the shared Goods, so that the economy check knows of them.
 */
#include "engine/base/Strings.h"
#include "pack/tables/Bonus.h"
#include "pack/tables/Job.h"

#include <cmath>
#include <utility>

namespace pack::tables {

namespace {

constexpr int SecondsPerMinute = 60;
constexpr size_t FindsPerExpedition = 3;

void PackAccountLevels(Job& job)
{
    const Record& curve = job.sources["Player_Lv"][0];
    for (int64_t level = 0; level < curve.Count("levels", 1); ++level) {
        // The need is base + linear * level + square * level², with levels from 0. A base of 100,
        // linear 20 and square 5 give 100 + 3 * (20 + 3 * 5) = 205 at level 3. The 64-bit level
        // keeps the sum wide enough for the check that follows.
        const int64_t need = curve.Count("base", 1) + level * (curve.Count("linear") + level * curve.Count("square"));
        curve.Require(std::in_range<int>(need), fmt::format("the need of level {} does not fit 32 bits", level));
        job.tables["Player_Lv"].Add(need);
    }
}

void PackFairyLevels(Job& job)
{
    const Record& curve = job.sources["Fairy"][0];
    // Compound growth, rounded to a whole number: 10 with a growth of 50% gives 10, then 15, then
    // 22.5, which becomes 23. The text keeps six significant digits, so 1234567 is written as
    // 1.23457e+06. An infinite result is refused, since it could not be written as a number.
    const auto grown = [&curve](const std::string& column, int level) {
        const double growth = 1 + curve.Rate(column + "Growth") / static_cast<double>(Whole);
        const double amount = std::round(curve.Number(column) * std::pow(growth, level));
        curve.Require(std::isfinite(amount), fmt::format("the {} overflows at level {}", column, level));
        return fmt::format("{:.6g}", amount);
    };
    for (int level = 0; level < curve.Count("levels", 1); ++level)
        job.tables["Fairy"].Add(curve.Count("seconds", 1), grown("reward", level), grown("cost", level));
}

void PackFairyAlbum(Job& job)
{
    for (const Record& fairy : job.sources["FairyAlbum"]) {
        // The album has room for one bonus per fairy, and front() relies on there being one.
        const Bonus bonus = ReadBonuses(fairy, "bonus", 1).front();
        fairy.Require(IsOneOf(bonus.name, {"FairyDiscount", "FairySpeed", "HeroDiscount"}),
                      fmt::format("the game ignores a fairy's {}", bonus.name));
        job.tables["FairyAlbum"].Add(job.Name("Fairy", fairy), job.Info("Fairy", fairy),
                                     fairy.Choice("needs", WordList("Rebirths", "Stage", "ArenaWins")),
                                     fairy.Count("goal"), bonus.ability, bonus.value,
                                     job.wording.Row(bonus.Describe(job.wording)));
    }
}

void PackPlayerSkills(Job& job)
{
    Wording& wording = job.wording;
    // Keyed by tab and then place, so the map both finds duplicates and sorts.
    std::map<std::array<int, 2>, int> order;
    for (const Record& skill : job.sources["Player_Skill"]) {
        const Bonus bonus = ReadBonuses(skill, "bonus", 1).front();
        const Reward price = job.goods.Charge(skill, "price");
        // The amounts are left as the placeholders {0} and {1} in the finished text.
        const Phrase info = wording.Fill("PhraseNextLevel", {bonus.Describe(wording, "{0}"), bonus.Amount("{1}")});

        // The game counts a skill's levels from 0.
        const int row = job.tables["Player_Skill"].Add(
            job.Name("Talent", skill), wording.Row(info), price.id, price.count, skill.Count("more"),
            skill.Count("levels", 1) - 1, bonus.ability, bonus.value, bonus.value, skill.Count("rebirths"));
        const std::array place{skill.Choice("tab", WordList("Normal", "Premium")), skill.Count("place", 1)};
        // The row number from the skill table is stored here, so the skill has to be added before
        // its place is claimed.
        skill.Require(order.emplace(place, row).second, "another skill has this place");
    }
    // The rows come out by tab and then by place, whatever the order of the sheet. The place
    // itself is not written, so a gap in the numbering closes: places 1, 2 and 5 become three rows
    // in a line.
    for (const auto& [place, row] : order)
        job.tables["Player_SkillOrder"].Add(place.front(), row);
}

// Finding a box counts as giving it, so every box of an expedition should be looked up through
// this function.
int FoundBox(Job& job, const Record& area, std::string_view key)
{
    const int box = job.sources["RewardBox"].RowOf(key, area.Where());
    job.goods.NoteGiven(Kind::Box, box);
    return box;
}

// Reads entries of a box and a chance into pairs of the box's row and its rate.
std::vector<std::array<int, 2>> Finds(Job& job, const Record& area)
{
    std::vector<std::array<int, 2>> finds;
    int total = 0;
    for (const std::string_view entry : area.List("finds")) {
        const std::vector<std::string_view> words = engine::SplitWords(entry);
        area.Require(words.size() == 2, fmt::format("\"{}\" is not a box and a chance", entry));
        finds.push_back({FoundBox(job, area, words[0]), area.ToRate(words[1])});
        total += finds.back()[1];
    }
    // The sum must be exact: 50%, 30% and 20% pass, while three times 33.3% does not.
    area.Require(finds.size() == FindsPerExpedition && total == Whole, "there are three finds, which add up to 100%");
    return finds;
}

void PackExpeditions(Job& job)
{
    for (const Record& area : job.sources["Exploration"]) {
        // Counts the heroes that meet the race and the stars of the area; an empty race admits
        // any. The stars are those in the Hero sheet, so what a hero gains later by awakening does
        // not count.
        const auto eligible = std::ranges::count_if(job.goods.Heroes(), [&area](const Record* hero) {
            return (!area.Has("race") || hero->Text("race") == area.Text("race")) &&
                   hero->Count("stars") >= area.Count("stars");
        });
        area.Require(eligible >= PartySize, "fewer than four heroes could go");
        job.tables["Exploration"].Add(job.Name("Expedition", area), job.Info("Expedition", area), area.Count("stage"),
                                      area.Has("race") ? area.Choice("race", Races) : None, area.Count("stars"),
                                      area.Number("minutes") * SecondsPerMinute, area.Count("exp"), Finds(job, area),
                                      FoundBox(job, area, area.Text("bonus")));
    }
}

void PackChannels(Job& job)
{
    const Sheet& channels = job.sources["Channel"];
    // Row 0 stands for no channel, so the real ones are numbered from 1.
    channels[0].Require(channels[0].Key() == "None" && channels.Size() > 1, "None comes first, then the channels");
    for (const Record& channel : channels)
        job.tables["Channel"].Add(job.Name("Channel", channel), channel.Flag("marked") ? 1 : 0);
}

}  // namespace

void PackProgress(Job& job)
{
    PackAccountLevels(job);
    PackFairyLevels(job);
    PackFairyAlbum(job);
    PackPlayerSkills(job);
    PackExpeditions(job);
    PackChannels(job);
}

}  // namespace pack::tables
