/*
 * Turns the artifact families and grades into the game's artifact tables. PackArtifacts writes the
 * odds of composing and awakening for each grade, and then one Artifact row for each pair of
 * family and grade. Those rows follow the order of job.goods.Artifacts(), so that a row's number
 * is the id that rewards use for it. BonusesAt scales a family's bonuses to the grade, and both
 * the description and the stored slots are made from its result.
 */
#include "pack/tables/Bonus.h"
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

constexpr int Grades = 5;
constexpr size_t AwakeningSteps = 5;
constexpr size_t BonusSlots = 3;
constexpr int TemplesPrize = 139;

// Whom an artifact serves. The type decides what the value means: a race, a class or a row of
// Hero. For everyone the value is None.
struct Audience {
    int type, value;
    Phrase words;
};

Audience ReadAudience(Job& job, const Record& family)
{
    // The first three must keep the order of the word list below, since the place of the word
    // there becomes the type.
    enum { ByRace, ByClass, ByHero, Everyone = 4 };
    if (family.Text("serves") == "All")
        return {Everyone, None, job.wording.Fill("PhraseEveryHero")};

    const std::vector<std::string_view> words = family.Words("serves");
    family.Require(words.size() == 2, "serves is All, or Race, Class or Hero and a name");
    const int type = family.ToChoice(words[0], WordList("Race", "Class", "Hero"));
    if (type == ByHero) {
        const Record& hero = job.goods.OwnableHero(words[1], family);
        return {type, hero.Position(), job.wording.Name("Hero", hero)};
    }
    const int value = type == ByRace ? family.ToChoice(words[1], Races) : family.ToChoice(words[1], Classes);
    // The key is both words run together without a space.
    const Phrase group = job.wording.Get(fmt::format("{}{}", words[0], words[1]), family.Where());
    return {type, value, job.wording.Fill("PhraseHeroesOf", {group})};
}

// Takes a share in per mille and rounds halves up: 15 at 1500 per mille is 22500, plus 500 is
// 23000, which gives 23. The product is made in 64 bits because it may not fit in an int.
int Share(int value, int perMille)
{
    return static_cast<int>((static_cast<int64_t>(value) * perMille + Whole / 2) / Whole);
}

// All the family's bonuses are checked, even those that this grade then drops.
std::vector<Bonus> BonusesAt(const Record& family, const Record& grade)
{
    std::vector<Bonus> bonuses = ReadBonuses(family, "bonuses", BonusSlots);
    for (size_t slot = 0; slot < bonuses.size(); ++slot) {
        Bonus& bonus = bonuses[slot];
        // Stones are the one exception to the rule of stats only: they need an artifact that
        // serves All, and any slot but the last.
        const bool paysStones = bonus.name == "Stones" && family.Text("serves") == "All" && slot < BonusSlots - 1;
        family.Require((bonus.IsStat() && bonus.name != "Haste") || paysStones,
                       fmt::format("the game ignores {} in this place", bonus.name));
        bonus.value = Share(bonus.value, grade.Rate("strength"));
    }
    // The smaller count wins, so a grade that allows three bonuses adds no blank ones to a family
    // that lists two. At least one is left, which Describe relies on when it takes the first.
    bonuses.resize(std::min<size_t>(bonuses.size(), grade.Count("bonuses", 1)));
    return bonuses;
}

// The game fills in the values: {0} the first bonus, {1} what an enchant adds to it, {2} and {3} the others.
Phrase Describe(const Wording& wording, const Audience& audience, const std::vector<Bonus>& bonuses)
{
    const Bonus& first = bonuses.front();
    std::vector lines{wording.Fill("PhraseArtifactInfo",
                                   {audience.words, first.Describe(wording, "{0:0.##}"), first.Amount("{1:0.##}")})};
    // The first bonus already uses {0} and {1}, so slot 1 becomes {2:0.##}. The doubled braces in
    // the format come out as single ones.
    for (size_t slot = 1; slot < bonuses.size(); ++slot)
        lines.push_back(bonuses[slot].Describe(wording, fmt::format("{{{}:0.##}}", slot + 1)));
    return wording.Join(lines);
}

void PackArtifact(Job& job, const Record& family, const Record& grade)
{
    const std::vector<Bonus> bonuses = BonusesAt(family, grade);
    // The table has cells for three bonuses, and a slot without one keeps None and zeros.
    std::vector<std::array<int, 3>> slots(BonusSlots, {None, 0, 0});
    for (size_t slot = 0; slot < bonuses.size(); ++slot) {
        // Only the first bonus grows with enchants, by a share of its value at this grade: 200
        // with a rate of 100 per mille adds 20 for each enchant.
        const int perEnchant = slot == 0 ? Share(bonuses[slot].value, grade.Rate("perEnchant")) : 0;
        slots[slot] = {bonuses[slot].ability, bonuses[slot].value, perEnchant};
    }

    const Audience audience = ReadAudience(job, family);
    const Reward sale = job.goods.GiveItem(grade, "sellsFor");
    const Reward price = job.goods.Charge(grade, "price");
    const int stones = job.goods.Item("Dawnstone", grade);
    grade.Require(sale.id == stones && price.id == stones, "decomposing refunds the sale and the price in Dawnstones");

    Table& table = job.tables["Artifact"];
    const int awakening = 0;
    // Before the row is added, the table's size is the number that the row will get, and so the
    // artifact's id.
    const int type = table.Add(job.wording.Row(job.goods.Name(Kind::Artifact, table.Size())),
                               job.wording.Row(Describe(job.wording, audience, bonuses)), grade.Position(), awakening,
                               sale.id, sale.count, price.id, price.count, grade.Count("more"), grade.Count("enchants"),
                               audience.type, audience.value, slots);
    // A weight of 0 keeps an artifact out of composing. It is then not noted as given here, so
    // something else has to give it.
    if (family.Count("weight") > 0) {
        job.tables["Upgrade_Result"].Add(grade.Position(), type, family.Count("weight"));
        job.goods.NoteGiven(Kind::Artifact, type);
    }
}

void PackGrade(Job& job, const Record& grade)
{
    grade.Require(grade.Count("more") % 2 == 0, "more must be even, or the two enchant buttons charge differently");
    // The same condition decides in PackArtifact which artifacts enter Upgrade_Result, so each
    // grade is sure to have a row there.
    const auto composable = [&grade](const ArtifactType& type) {
        return type.grade == grade.Position() && type.family->Count("weight") > 0;
    };
    grade.Require(std::ranges::any_of(job.goods.Artifacts(), composable), "composing has nothing to yield here");
    job.tables["Grade_Porbability"].Add(grade.Rate("compose"));

    const std::vector<std::string_view> chances = grade.Words("awakening");
    grade.Require(chances.size() == AwakeningSteps, "awakening takes five chances");
    for (size_t step = 0; step < AwakeningSteps; ++step)
        job.tables["Awaken_Porbability"].Add(grade.Position(), step, grade.ToRate(chances[step]));
}

}  // namespace

void PackArtifacts(Job& job)
{
    const Sheet& grades = job.sources["ArtifactGrade"];
    grades.Require(grades.Size() == Grades, "the game has five grades");
    for (const Record& grade : grades)
        PackGrade(job, grade);

    const std::vector<ArtifactType>& types = job.goods.Artifacts();
    for (const auto& [family, grade] : types)
        PackArtifact(job, *family, grades[grade]);

    // The size is tested first, so that the index is valid when the weight is read.
    job.sources["Artifact"].Require(std::ssize(types) > TemplesPrize &&
                                        types[TemplesPrize].family->Count("weight") == 0,
                                    "artifact 139 is the temples' prize, and must have the weight 0");
    // With its weight of 0, PackArtifact has not noted it as given, and RequireAllObtainable would
    // refuse it.
    job.goods.NoteGiven(Kind::Artifact, TemplesPrize);
}

}  // namespace pack::tables
