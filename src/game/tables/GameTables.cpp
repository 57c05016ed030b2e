/*
 * Sorts downloaded files into their tables and answers questions that need several tables at once.
 * Party effects go from the heroes' traits to the effects in force, then to the skills behind
 * them, and end as one set of ability values for each skill.
 */
#include "game/tables/GameTables.h"

#include "game/tables/TableLoading.h"
#include "wire/TableFormat.h"

#include <algorithm>

namespace game {

template <class... Members>
bool TableSet<Members...>::LoadMember(const TableFile& file)
{
    // Tries the members in turn and stops at the first whose name matches. The comma makes a match
    // count as true whatever Load returns; a name that no member has gives false.
    return ((file.name == Members::TableName && (Members::Load(file), true)) || ...);
}

bool GameTables::LoadTable(const TableFile& file)
{
    if (file.name != wire::PlainTable)
        return LoadMember(file);
    // The plain table holds texts and belongs to none of the members, so it is handed over before
    // they are searched.
    Texts::Instance()->LoadLanguage(file);
    return true;
}

std::vector<int> GameTables::CheckPartyEffect(std::span<const int> party) const
{
    std::vector<int> inForce;
    for (const PartyEffectRecord& effect : PartyEffectTable::Rows()) {
        // Each hero covers one target at most, so two targets of one race need two heroes.
        std::vector<int> open = effect.targets;
        // With targets {2, 2} and a party of races 2, 3 and 2, the first hero strikes out one
        // target, the second none and the third the other, so the effect is in force.
        for (const int hero : party) {
            if (const auto covered = std::ranges::find(open, PartyEffectTrait(effect.type, hero));
                covered != open.end())
                open.erase(covered);
        }
        // An effect without targets is in force for any party, even an empty one.
        if (open.empty())
            inForce.push_back(effect.idx);
    }
    return inForce;
}

std::vector<AbilityValues> GameTables::CalcPartyEffectBuffs(std::span<const int> party) const
{
    std::vector<AbilityValues> buffs;
    for (const int skill : GetPartyEffectSkill(CheckPartyEffect(party))) {
        // Each skill keeps its own entry and nothing is summed here. If a skill lists the same
        // type twice, the later value stands.
        AbilityValues& buff = buffs.emplace_back();
        for (const auto& [type, value] : SkillTable::Row(skill).effects)
            buff.Set(type, value);
    }
    return buffs;
}

std::string GameTables::GetGachaInfo(int kind, int row, float total) const
{
    const GachaRecord& entry = GachaTable::Row(kind, row);
    const std::string name = entry.rewardType == RewardType::Hero       ? GetHeroName(entry.rewardID)
                             : entry.rewardType == RewardType::Artifact ? GetArtifactName(entry.rewardID)
                                                                        : GetItemName(entry.rewardID);
    // The entry's weight as a percentage of the total: 25 of 1000 gives 2500 / 1000 = 2.5. A total
    // of 0 gives 0 and avoids the division.
    const float share = total > 0 ? static_cast<float>(entry.rewardPercent * 100LL) / total : 0;
    return Format("{0},{1}%", name, share);
}

// Gives the number that an effect's targets are compared with. A connection names particular
// heroes, so there the hero's own index is the trait; an unknown type gives -1.
int GameTables::PartyEffectTrait(PartyEffectType type, int hero) const
{
    switch (type) {
    case PartyEffectType::Race: return GetRace(hero);
    case PartyEffectType::Class: return GetType(hero);
    case PartyEffectType::Connection: return hero;
    default: return -1;
    }
}

}  // namespace game
