/*
 * Packs the Skill table from two sources: first the rows of the Skill sheet, then one hidden skill
 * for each team colour in Party_Effect. A record is read into a Skill, its text is composed from
 * its effects, and AddSkill writes the row. The first effect of a cast decides its wording as well
 * as its visuals and sounds. The sheet's skills have to come first, because other tables refer to
 * them by their position in the sheet.
 */
#include "pack/tables/Bonus.h"
#include "pack/tables/Cues.h"
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

// The place of a word is the number written to the table.
constexpr auto Targets = WordList("Self", "Ally", "Allies", "Foe", "Foes");
// The place of "Allies" in Targets; the two must change together.
constexpr int WholeParty = 2;
constexpr size_t EffectSlots = 5;

// Both follow the figures' clips: halfway through "Skill2", and halfway through the 1.6 s of "Skill1".
constexpr double AutoSkillHitDelay = 0.5;
constexpr double ActiveSkillSeconds = 0.8;

// The effects and sounds of a cast, from its start through the release to the hit. The defaults,
// all None, suit a passive skill, which shows nothing.
struct Show {
    int cast = None, release = None, spark = None;
    int castSound = None, releaseSound = None, hitSound = None;
};

// One row of the Skill table before it is written. The defaults are those of a team colour:
// passive, for the whole party, with no cooldown or duration.
struct Skill {
    int name = 0;
    int description = 0;
    bool passive = true;
    int cooldown = 0;
    int target = WholeParty;
    int duration = 0;
    std::vector<Bonus> effects;
    Show show = {};
};

int AddSkill(Job& job, const Skill& skill)
{
    // Unused slots are filled with None and 0, so two effects leave three empty pairs. The
    // transform writes into these five slots without growing them, and so relies on callers to
    // read no more than EffectSlots effects.
    std::vector<std::array<int, 2>> effects(EffectSlots, {None, 0});
    std::ranges::transform(skill.effects, effects.begin(), [](const Bonus& effect) {
        return std::array{effect.ability, effect.value};
    });
    const Show& show = skill.show;
    return job.tables["Skill"].Add(skill.name, skill.description, skill.passive ? 1 : 0, skill.cooldown, skill.target,
                                   skill.duration, effects, show.cast, show.release, show.spark, None,
                                   AutoSkillHitDelay, show.castSound, show.releaseSound, show.hitSound, None,
                                   ActiveSkillSeconds);
}

// Healing and buffs use the element for the cast alone; damage uses it for the release, the spark
// and two of the sounds as well. Anything that is neither "Damage" nor "Heal", such as "Taunt",
// looks like a buff.
Show ShowOf(std::string_view firstEffect, int element)
{
    const int cast = SkillEffect::Cast + element;
    if (firstEffect == "Heal")
        return {cast, SkillEffect::Heal, Spark::Heal, Sound::Cast, None, Sound::Heal};
    if (firstEffect != "Damage")
        return {cast, SkillEffect::Buff, Spark::Buff, Sound::Cast, None, Sound::Buff};
    return {.cast = cast,
            .release = SkillEffect::Release + element,
            .spark = Spark::Element + element,
            .castSound = Sound::Cast,
            .releaseSound = Sound::Release + element,
            .hitSound = Sound::Hit + element};
}

void RequireStats(const Record& record, std::span<const Bonus> effects)
{
    for (const Bonus& effect : effects)
        record.Require(effect.IsStat(), fmt::format("{} does nothing here", effect.name));
}

// What a cast does, which its first effect decides.
Phrase DescribeCast(const Wording& wording, const Record& record, const Skill& skill, const Phrase& target)
{
    // Needs at least one effect in the list.
    const Bonus& first = skill.effects.front();
    if (IsOneOf(first.name, {"Damage", "Heal"})) {
        record.Require(skill.effects.size() == 1, fmt::format("the game ignores what follows {}", first.name));
        return wording.Fill(fmt::format("Phrase{}", first.name), {target, first.Amount()});
    }

    // A taunt is no stat, so it is left out of the list of gains. It must still be followed by a
    // stat: "Taunt" alone leaves that list empty and is refused.
    const bool taunts = first.name == "Taunt";
    const auto buffs = std::span(skill.effects).subspan(taunts ? 1 : 0);
    record.Require(skill.duration > 0 && !buffs.empty(), "a buff needs a duration and a stat to raise");
    RequireStats(record, buffs);
    const Phrase gains = DescribeBonuses(buffs, wording);
    return taunts ? wording.Fill("PhraseTaunt", {gains, skill.duration})
                  : wording.Fill("PhraseBuff", {target, gains, skill.duration});
}

// Reads the cooldown, the duration and the effects from the skill, so these must be filled in
// before the description is made.
Phrase Describe(const Wording& wording, const Record& record, const Skill& skill)
{
    const Phrase target = wording.Fill("Target" + record.Text("target"));
    if (!skill.passive) {
        const char* pattern = record.Text("kind") == "auto" ? "PhraseAuto" : "PhraseActive";
        return wording.Fill(pattern, {DescribeCast(wording, record, skill, target), skill.cooldown});
    }
    record.Require(IsOneOf(record.Text("target"), {"Self", "Allies"}), "a passive skill serves Self or Allies");
    RequireStats(record, skill.effects);
    return wording.Fill("PhrasePassive", {target, DescribeBonuses(skill.effects, wording)});
}

// A key that ends in "+" borrows the name of the skill without it: "Slash+" looks up
// "SkillSlashName" and puts it into the phrase for ultimates.
Phrase NameOf(const Wording& wording, const Record& record)
{
    const std::string& key = record.Key();
    if (!key.ends_with('+'))
        return wording.Name("Skill", record);
    const std::string plainName = fmt::format("Skill{}Name", key.substr(0, key.size() - 1));
    return wording.Fill("PhraseUltimate", {wording.Get(plainName, record.Where())});
}

void NoteNeeds(Needs& needs, const Record& skill, const Show& show)
{
    if (skill.Has("icon"))
        needs.Texture(skill, "skill", skill.Position());
    needs.Effect(skill, "skill", show.cast);
    needs.Effect(skill, "skill", show.release);
    needs.Effect(skill, "hit", show.spark);
    for (const int sound : {show.castSound, show.releaseSound, show.hitSound})
        needs.Sound(skill, "FX", sound);
}

void PackSkill(Job& job, const Record& record)
{
    Skill skill{.name = job.wording.Row(NameOf(job.wording, record)),
                .passive = record.Choice("kind", WordList("passive", "active", "ultimate", "auto")) == 0,
                .target = record.Choice("target", Targets),
                .effects = ReadBonuses(record, "effects", EffectSlots)};
    // A passive skill skips these columns and keeps a cooldown and duration of 0, even if the
    // sheet has something in them.
    if (!skill.passive) {
        skill.cooldown = record.Count("cooldown", 1);
        skill.duration = record.Has("duration") ? record.Count("duration") : 0;
        skill.show = ShowOf(skill.effects.front().name, record.Choice("element", Elements));
    }
    skill.description = job.wording.Row(Describe(job.wording, record, skill));
    AddSkill(job, skill);
    NoteNeeds(job.needs, record, skill.show);
}

// A team colour's effects travel as a skill of their own, after those of the sheet.
void PackTeamColour(Job& job, const Record& team)
{
    // Must stay in the order of the words below, whose places are compared with these names.
    enum { ByRace, ByClass, ByHero };
    const int kind = team.Choice("kind", WordList("Race", "Class", "Hero"));
    std::vector<int> members;
    for (const std::string_view word : team.Words("members")) {
        // What a member's number means depends on the kind: a row of the Hero sheet for ByHero,
        // otherwise a place among the races or classes.
        if (kind == ByHero)
            members.push_back(job.goods.OwnableHero(word, team).Position());
        else
            members.push_back(kind == ByRace ? team.ToChoice(word, Races) : team.ToChoice(word, Classes));
    }
    team.Require(!members.empty() && members.size() <= PartySize, "a team has one to four members");
    // Fills a short team up to the full party with None. The size check has to come first, as
    // resize would quietly cut a team that is too long.
    members.resize(PartySize, None);

    Skill skill{.name = job.Name("Team", team), .effects = ReadBonuses(team, "effects", EffectSlots)};
    RequireStats(team, skill.effects);
    skill.description = job.wording.Row(DescribeBonuses(skill.effects, job.wording));
    // Only teams of named heroes pay a reward; the others write -1 and 0.
    const Reward reward = kind == ByHero ? job.goods.GiveItem(team, "reward") : Reward{};
    // AddSkill runs while the arguments are gathered, and the number of the new skill row goes
    // into this one, linking the team to its effects.
    job.tables["Party_Effect"].Add(skill.name, skill.description, kind, members, AddSkill(job, skill), reward.id,
                                   reward.count);
}

}  // namespace

void PackSkills(Job& job)
{
    const Sheet& skills = job.sources["Skill"];
    skills.Require(skills.Size() >= SkillEffect::Count, "the game has room for only one skill effect per skill");
    // No skill may be added before this loop ends: the Hero table stores positions in the sheet,
    // which are right only while the two numberings agree.
    for (const Record& skill : skills)
        PackSkill(job, skill);
    for (const Record& team : job.sources["Party_Effect"])
        PackTeamColour(job, team);
}

}  // namespace pack::tables
