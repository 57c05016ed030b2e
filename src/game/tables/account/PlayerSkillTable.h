#pragma once

#include "game/tables/AbilityType.h"
#include "game/tables/Table.h"

namespace game {

struct PlayerSkillRecord : NamedRecord {
    int priceType = -1, priceValue = 0, addPriceValue = 0;
    int maxEnchant = 0;
    AbilityType ability = AbilityType::Unknown;
    int abilityValue = 0, abilityAddValue = 0;
    int rebirthCount = -1;

    void Columns(auto& read)
    {
        Head(read);
        read(priceType, priceValue, addPriceValue, maxEnchant, ability, abilityValue, abilityAddValue, rebirthCount);
    }
};

// The player's own skills, which outlast a rebirth. Price and effect both grow evenly with the level, which
// counts from 0. A row that asks for a negative number of rebirths is not offered.
class PlayerSkillTable : protected Table<PlayerSkillRecord> {
public:
    static constexpr std::string_view TableName = "Player_Skill";

    int GetPlayerSkillCount() const { return RowCount(); }
    std::string GetPlayerSkillName(int skill) const { return GetText(Row(skill).name); }
    int GetPlayerSkillMaxEnchant(int skill) const { return Row(skill).maxEnchant; }
    int GetPlayerSkillRebirthCount(int skill) const { return Row(skill).rebirthCount; }

    // Quotes the effect at this level and at the next.
    std::string GetPlayerSkillDescription(int skill, int enchant, int maxEnchant) const;

    AbilityType GetPlayerSkillAbilityType(int skill) const { return Row(skill).ability; }
    int GetPlayerSkillAbilityValue(int skill) const { return Row(skill).abilityValue; }
    int GetPlayerSkillAbilityAddValue(int skill) const { return Row(skill).abilityAddValue; }
    int GetPlayerSkillAbilityTotalValue(int skill, int enchant) const;

    int GetPlayerSkillEnchantPriceType(int skill) const { return Row(skill).priceType; }
    int GetPlayerSkillEnchantPriceValue(int skill) const { return Row(skill).priceValue; }
    int GetPlayerSkillEnchantAddPriceValue(int skill) const { return Row(skill).addPriceValue; }
    int GetPlayerSkillEnchantTotalPriceValue(int skill, int enchant) const;
};

}  // namespace game
