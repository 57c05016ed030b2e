#pragma once

#include "pack/Sheet.h"
#include "pack/tables/Wording.h"

namespace pack::tables {

// One effect of a skill, an artifact or a fairy, written as "Attack 15%" or "FlatHealth 600".
struct Bonus {
    std::string_view name;
    int ability = 0;
    int value = 0;  // per mille for a rate
    bool isRate = false;

    // Whether it is one of the stats that a fighter has.
    bool IsStat() const;

    // The value as the player reads it, or with `number` in the place of its digits.
    std::string Amount() const;
    std::string Amount(std::string number) const;

    // "Attack +15%", or with `number` in the place of the 15.
    Phrase Describe(const Wording& wording) const;
    Phrase Describe(const Wording& wording, std::string number) const;
};

// The one to `most` bonuses that a column lists.
std::vector<Bonus> ReadBonuses(const Record& record, std::string_view column, size_t most);

Phrase DescribeBonuses(std::span<const Bonus> bonuses, const Wording& wording);

}  // namespace pack::tables
