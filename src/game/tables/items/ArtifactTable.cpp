/*
 * Computes what an artifact's abilities are worth at a given awakening and enchant level, and
 * fills those amounts into its description. The base and the gain per level are scaled by Awakened
 * separately, and the total is built from the two scaled amounts.
 */
#include "game/tables/items/ArtifactTable.h"

#include <algorithm>

namespace game {

namespace {

constexpr int PercentPerAwakening = 5;

// A value of 40 at awakening 2 gives (5 * 2 + 100) / 100 * 40 = 44.
float Awakened(int value, int awaken)
{
    return static_cast<float>(PercentPerAwakening * awaken + 100) / 100.0f * static_cast<float>(value);
}

}  // namespace

std::string ArtifactTable::GetArtifactDescription(int type, int enchant, int awaken) const
{
    // The first ability is quoted with its total and its gain per level, the others with their base.
    std::vector<FormatArg> values;
    // The first Unknown slot ends the list, so an ability behind a gap is not quoted. The loop has
    // no bound of its own: with three slots filled it also asks for slot 3 and relies on ElementAt
    // to answer Unknown there.
    for (int slot = 0; GetArtifactAbilityType(type, slot) != AbilityType::Unknown; ++slot) {
        const auto quote = [&](float value) {
            values.emplace_back(ShownAmount(GetArtifactAbilityType(type, slot), value));
        };
        if (slot == 0) {
            quote(GetArtifactAbilityTotalValue(type, enchant, slot, awaken));
            quote(GetArtifactAbilityAddValue(type, slot, awaken));
        } else {
            quote(GetArtifactAbilityValue(type, slot, awaken));
        }
    }
    const std::string text = GetText(Row(type).description);
    return values.empty() ? text : FormatList(text, values);
}

float ArtifactTable::GetArtifactAbilityValue(int type, int slot, int awaken) const
{
    return Awakened(ElementAt(Row(type).abilities, slot).value, awaken);
}

float ArtifactTable::GetArtifactAbilityAddValue(int type, int slot, int awaken) const
{
    return Awakened(ElementAt(Row(type).abilities, slot).addValue, awaken);
}

float ArtifactTable::GetArtifactAbilityTotalValue(int type, int enchant, int slot, int awaken) const
{
    const float base = GetArtifactAbilityValue(type, slot, awaken);
    if (base < 0)
        return -1;
    if (enchant < 0)
        return base;
    // A base of 40 and a gain of 4 at awakening 2 and enchant 3 give 44 + 4.4 * 3 = 57.2. A
    // negative gain counts as 0, so enchanting cannot lower the value.
    return base + std::max(GetArtifactAbilityAddValue(type, slot, awaken) * static_cast<float>(enchant), 0.0f);
}

}  // namespace game
