/*
 * Computes a skill's effect and price at a level, and quotes the effect in its description.
 */
#include "game/tables/account/PlayerSkillTable.h"

namespace game {

std::string PlayerSkillTable::GetPlayerSkillDescription(int skill, int enchant, int maxEnchant) const
{
    const auto shownAt = [&](int level) {
        return ShownAmount(Row(skill).ability, static_cast<float>(GetPlayerSkillAbilityTotalValue(skill, level)));
    };
    // At the highest level both places show the same amount.
    return Format(Row(skill).description, shownAt(enchant), shownAt(enchant >= maxEnchant ? enchant : enchant + 1));
}

int PlayerSkillTable::GetPlayerSkillAbilityTotalValue(int skill, int enchant) const
{
    // A base of 10 and a step of 5 give 25 at level 3.
    return enchant < 0 ? 0 : Row(skill).abilityValue + enchant * Row(skill).abilityAddValue;
}

int PlayerSkillTable::GetPlayerSkillEnchantTotalPriceValue(int skill, int enchant) const
{
    return Row(skill).priceValue + enchant * Row(skill).addPriceValue;
}

}  // namespace game
