/*
 * Turns the rows of the Hero sheet, heroes and enemies alike, into rows of the Hero table, in
 * sheet order so that a hero's position is also its row number. A filled "found" column is what
 * makes a row a hero that can be owned; it brings stricter checks, a shard and a medal. Stats come
 * from the shared build, scaled by the hero's own power, while skills, attack and voice come from
 * the hero's row. On the way the medals are noted as spent and the art and sounds as needed, which
 * the later checks of the economy and the package build on.
 */
#include "pack/figures/Timing.h"
#include "pack/tables/Cues.h"
#include "pack/tables/Job.h"

#include <numeric>
#include <utility>

namespace pack::tables {

namespace {

constexpr int HighestGrade = 4;
constexpr int StarsForAutoSkill = 2;
constexpr int HeroInHelp = 14;
// Positions in the Hero sheet, so inserting a row above them shifts the wrong monsters into place.
// PackHeroes checks them, as it does HeroInHelp.
constexpr std::array TreasureMonsters{72, 73};

// A column of the Hero sheet, and the kind that a skill named in it must have.
struct Slot {
    std::string_view column, kind;
};
// The order here is the order of the skill cells in the Hero table. The size also bounds the
// awakenings: with six slots, maxAwakening may be 5 at most.
constexpr auto SkillSlots = std::to_array<Slot>({{"active", "active"},
                                                 {"passive1", "passive"},
                                                 {"auto", "auto"},
                                                 {"passive2", "passive"},
                                                 {"ultimate", "ultimate"},
                                                 {"passive3", "passive"}});

// What an ordinary attack shows, plays and throws, as numbers of effects, sounds and projectiles.
struct Blow {
    int spark, sound, projectile;
};

// Builds the five attacks with the hero's element already added, then picks one by the place of
// the attack word. The entries must therefore stay in the order of the words. An "Orb" hero with
// element 2 gets Spark::Element + 2, Sound::Hit + 2 and Projectile::Orb, while "Blunt" ignores the
// element altogether.
Blow ReadBlow(const Record& hero)
{
    const int element = hero.Choice("element", Elements);
    const auto blows = std::to_array<Blow>({{Spark::Element + element, Sound::Hit, None},
                                            {Spark::Blunt, Sound::Blunt, None},
                                            {Spark::Element + element, Sound::Arrow, Projectile::Arrow},
                                            {Spark::Element + element, Sound::Hit + element, Projectile::Orb},
                                            {Spark::Element + element, Sound::Blunt, Projectile::Spit}});
    return blows[hero.Choice("attack", WordList("Blade", "Blunt", "Arrow", "Orb", "Spit"))];
}

std::vector<int64_t> GrowingStats(const Record& hero, const Record& build)
{
    const int64_t percent = hero.Count("power", 1);
    std::vector<int64_t> stats;
    for (const char* column : {"attack", "attack+", "defense", "defense+", "health", "health+"}) {
        // Adding 50 before the division rounds to the nearest whole: 33 at 150 percent is 4950,
        // plus 50 is 5000, which gives 50. The 64-bit percent keeps the product from overflowing
        // before the range check below.
        stats.push_back((build.Count(column) * percent + 50) / 100);
        hero.Require(std::in_range<int>(stats.back()), fmt::format("{} does not fit 32 bits", column));
    }
    return stats;
}

std::vector<int> Skills(Job& job, const Record& hero)
{
    std::vector<int> rows;
    for (const auto& [column, kind] : SkillSlots) {
        // A slot without a skill stays in the list as None, so that the skills after it keep their
        // cells.
        rows.push_back(job.sources.OptionalRow(hero, column, "Skill"));
        if (rows.back() == None)
            continue;
        const Record& skill = job.sources["Skill"][rows.back()];
        hero.Require(skill.Text("kind") == kind, fmt::format("{} is not of the kind {}", skill.Key(), kind));
        // Enemies may have skills without icons; a hero that can be found may not.
        hero.Require(skill.Has("icon") || !hero.Has("found"), fmt::format("{} has no icon", skill.Key()));
    }
    return rows;
}

// A voice owns a run of consecutive sound numbers: with four lines per voice, the voice at index 2
// gets 8, 9, 10 and 11. A hero without a voice keeps None in every cell.
std::array<int, LinesPerVoice> VoiceLines(const Record& hero)
{
    std::array<int, LinesPerVoice> lines{None, None, None, None};
    if (hero.Has("voice"))
        std::iota(lines.begin(), lines.end(), hero.Choice("voice", Voices) * LinesPerVoice);
    return lines;
}

// The columns in which a hero and an enemy differ.
struct Upbringing {
    int shard = None;
    int medal = None;
    int maxAwakening = 0;
    int maxGrade = 0;
};

// An enemy leaves early with its stars as its highest awakening and the defaults for the rest, so
// it has no shard, no medal and no grades to climb. For a hero the checks come first, since the
// stars then serve as a row number in Rarity.
Upbringing ReadUpbringing(Job& job, const Record& hero, const Record& build)
{
    const int stars = hero.Count("stars");
    if (!hero.Has("found")) {
        hero.Require(stars < StarsForAutoSkill || hero.Has("auto"), "an enemy of 2 stars needs an auto skill");
        return {.maxAwakening = stars};
    }

    hero.Choice("found", WordList("Start", "Summon", "Temple"));
    hero.Require(stars <= 2, "a hero starts with 0 to 2 stars");
    hero.Require(!IsOneOf(hero.Text("race"), {"Monster", "Ancient"}), "the hero list has no filter for this race");
    hero.Require(hero.Has("active") && hero.Has("auto") && hero.Has("ultimate"),
                 "a hero needs an active, an auto and an ultimate skill");
    build.Require(build.Count("cost") > 0 && build.Rate("costGrowth") > 0, "a hero's cost must be above 0, and grow");

    const Record& rarity = job.sources["Rarity"][stars];
    const int maxAwakening = rarity.Count("maxAwakening", stars);
    rarity.Require(maxAwakening < std::ssize(SkillSlots), "there are more awakenings than skill slots");
    // The medal's key is made from the class word, so a class "Mage" would need an item
    // "MageMedal". Noting it as spent matters to CheckEconomy, which refuses an item that nothing
    // takes unless it is a material.
    const int medal = job.goods.Item(hero.Text("class") + "Medal", hero);
    job.goods.NoteSpent(medal);
    return {job.goods.Shard(hero), medal, maxAwakening, HighestGrade};
}

void NoteNeeds(Needs& needs, const Record& hero, const Blow& blow)
{
    // Model and face go by the hero's row number, so moving a row in the sheet means renaming its
    // files. The hero in row 5 needs hero5.xml and face5.png.
    needs.Prefab(hero, "hero", hero.Position());
    needs.Texture(hero, "face", hero.Position());
    needs.Texture(hero, "race", hero.Choice("race", Races));
    needs.Texture(hero, "class", hero.Choice("class", Classes));
    needs.Effect(hero, "hit", blow.spark);
    needs.Prefab(hero, "Hit", blow.projectile);
    needs.Sound(hero, "FX", blow.sound);
    for (const int line : VoiceLines(hero))
        needs.Sound(hero, "Voice", line);
}

void PackHero(Job& job, const Record& hero)
{
    const Record& build = job.sources.Follow(hero, "build", "Build");
    const Upbringing upbringing = ReadUpbringing(job, hero, build);
    const Blow blow = ReadBlow(hero);
    // An enemy may go without a text of its own and then gets the shared monster phrase. A hero
    // asks for its own text in any case.
    const bool hasStory = hero.Has("found") || job.wording.Has("Hero" + hero.Key() + "Info");
    const int story = hasStory ? job.Info("Hero", hero) : job.wording.Row(job.wording.Fill("PhraseMonsterInfo"));
    const int grade = 0;
    NoteNeeds(job.needs, hero, blow);

    // The order of the arguments is the order of the columns, and the lists spread over several of
    // them.
    job.tables["Hero"].Add(
        job.Name("Hero", hero), hero.Choice("race", Races), hero.Choice("class", Classes), hero.Count("stars"), grade,
        GrowingStats(hero, build), build.Number("range"), build.Rate("critical"), build.Rate("criticalDamage"),
        build.Rate("pierce"), build.Rate("accuracy"), build.Rate("dodge"), Skills(job, hero), build.Count("cost"),
        build.Rate("costGrowth"), build.Count("exp"), upbringing.shard, upbringing.medal, blow.spark, AttackHitDelay,
        upbringing.maxAwakening, upbringing.maxGrade, blow.sound, story, blow.projectile, VoiceLines(hero));
}

}  // namespace

void PackHeroes(Job& job)
{
    const Sheet& heroes = job.sources["Hero"];
    for (const Record& hero : heroes)
        PackHero(job, hero);

    // Rows that are known by number are checked here, so that a reordered sheet is refused instead
    // of packed.
    heroes[HeroInHelp].Require(heroes[HeroInHelp].Has("found"), "the help shows this row as a hero");
    for (const int row : TreasureMonsters)
        heroes[row].Require(heroes[row].Text("build") == "Treasure", "the game pays this row as a Treasure monster");
}

}  // namespace pack::tables
