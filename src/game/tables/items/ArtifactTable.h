/*
 * Holds the artifact rows and answers for them by artifact type. ArtifactRecord::Columns reads the
 * price, target and ability columns of a row, and most getters return one of those fields
 * unchanged. The ability amounts are different: they are computed at each call from the row and
 * from the enchant and awaken levels that the caller passes in, so nothing about a particular
 * owned artifact is stored here.
 */
#pragma once

#include "game/tables/AbilityType.h"
#include "game/tables/Table.h"

namespace game {

// Whom an artifact serves. Player means every hero and the account as a whole; any other code means nobody.
enum class ArtifactTarget { None = -1, Race = 0, Class = 1, Hero = 2, Player = 4 };

inline constexpr int ArtifactGrades = 5;
// Each slot takes three columns, so the abilities fill nine columns after targetValue.
inline constexpr int ArtifactAbilitySlots = 3;

struct ArtifactRecord : NamedRecord {
    struct Ability {
        AbilityType type = AbilityType::Unknown;
        int value = 0, addValue = 0;

        void Columns(auto& read) { read(type, value, addValue); }
    };

    // This awaken belongs to the type. The ability getters do not look at it; they use the awaken
    // argument instead.
    int grade = -1, awaken = 0;
    int sellIDX = -1, sellPrice = 0;
    int priceType = -1, priceValue = 0, addPriceValue = 0;
    int maxEnchant = 0;
    ArtifactTarget targetType = ArtifactTarget::None;
    int targetValue = -1;
    std::array<Ability, ArtifactAbilitySlots> abilities;

    // The columns are read in the order of the arguments, across both calls, so this order has to
    // match the table's.
    void Columns(auto& read)
    {
        Head(read);
        read(grade, awaken, sellIDX, sellPrice, priceType, priceValue, addPriceValue, maxEnchant);
        read(targetType, targetValue, abilities);
    }
};

// The types of artifact. An ability grows by a fixed amount with each enchant level, and each awakening
// step adds a twentieth to both.
class ArtifactTable : protected Table<ArtifactRecord> {
public:
    static constexpr std::string_view TableName = "Artifact";

    int GetArtifactCount() const { return RowCount(); }
    std::string GetArtifactName(int type) const { return GetText(Row(type).name); }
    std::string GetArtifactDescription(int type, int enchant, int awaken) const;
    int GetArtifactGrade(int type) const { return Row(type).grade; }
    int GetArtifactAwaken(int type) const { return Row(type).awaken; }
    int GetArtifactSellIDX(int type) const { return Row(type).sellIDX; }
    int GetArtifactSellPrice(int type) const { return Row(type).sellPrice; }

    // What enchanting costs.
    int GetArtifactPriceType(int type) const { return Row(type).priceType; }
    int GetArtifactPriceValue(int type) const { return Row(type).priceValue; }
    int GetArtifactAddPriceValue(int type) const { return Row(type).addPriceValue; }
    int GetArtifactMaxEnchant(int type) const { return Row(type).maxEnchant; }

    ArtifactTarget GetTargetType(int type) const { return Row(type).targetType; }
    int GetTargetValue(int type) const { return Row(type).targetValue; }
    // Unknown marks a slot without an ability, and GetArtifactDescription stops at the first one.
    AbilityType GetArtifactAbilityType(int type, int slot) const { return ElementAt(Row(type).abilities, slot).type; }
    float GetArtifactAbilityValue(int type, int slot, int awaken) const;
    float GetArtifactAbilityAddValue(int type, int slot, int awaken) const;
    // Gives -1 when the scaled base is negative. A negative enchant leaves out the gain and gives
    // the base alone, as enchant 0 does.
    float GetArtifactAbilityTotalValue(int type, int enchant, int slot, int awaken) const;
};

}  // namespace game
