#pragma once

#include "game/tables/AbilityType.h"
#include "game/tables/Table.h"

namespace game {

// The counter that unlocks a fairy. Any other code never does.
enum class FairyRequirement { Rebirths, Stage, ColosseumWins };

struct FairyAlbumRecord : NamedRecord {
    FairyRequirement requirement{-1};
    int requirementValue = 0;
    AbilityType ability = AbilityType::Unknown;
    int abilityValue = 0;
    TextId skillDescription = TextId::None;

    void Columns(auto& read)
    {
        Head(read);
        read(requirement, requirementValue, ability, abilityValue, skillDescription);
    }
};

// The fairies to collect: what unlocks each, and the bonus that she gives from then on.
class FairyAlbumTable : protected Table<FairyAlbumRecord> {
public:
    static constexpr std::string_view TableName = "FairyAlbum";

    int GetFairyAlbumCount() const { return RowCount(); }
    std::string GetFairyName(int fairy) const { return GetText(Row(fairy).name); }
    std::string GetFairyDescription(int fairy) const { return GetText(Row(fairy).description); }
    std::string GetFairySkillDescription(int fairy) const { return GetText(Row(fairy).skillDescription); }
    FairyRequirement GetFairyRequirementType(int fairy) const { return Row(fairy).requirement; }
    int GetFairyRequirementValue(int fairy) const { return Row(fairy).requirementValue; }
    AbilityType GetFairySkillAbilityType(int fairy) const { return Row(fairy).ability; }
    int GetFairySkillAbilityValue(int fairy) const { return Row(fairy).abilityValue; }
};

}  // namespace game
