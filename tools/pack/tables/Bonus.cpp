/*
 * Reads bonuses written as an ability and an amount, and puts them into words for the player.
 * ReadBonuses splits a column and checks how many entries it has, and ReadBonus parses each one.
 * The forms of Amount and Describe without a number pass the bonus's own digits to the forms that
 * take one, so a placeholder for the game gets the same wording as a real value.
 */
#include "pack/tables/Bonus.h"

#include "engine/base/Strings.h"
#include "pack/tables/Vocabulary.h"

#include <fmt/core.h>

namespace pack::tables {

namespace {

// The place of a word is the ability's number in the packed tables, so a change of order changes
// what those numbers mean.
constexpr auto Abilities =
    WordList("Damage", "Heal", "Attack", "Defense", "Health", "Critical", "CriticalDamage", "Accuracy", "Dodge",
             "Pierce", "FlatAttack", "FlatDefense", "FlatHealth", "Stones", "FairyDiscount", "FairySpeed", "BattleGold",
             "HeroDiscount", "Haste", "FairyGold", "ArenaSpeed", "Taunt", "KeptFairyLevels", "KeptStages");

std::string Digits(const Bonus& bonus)
{
    // A rate is kept in per mille and shown in percent: 150 reads as 15, and 125 as 12.5.
    return fmt::format("{}", bonus.isRate ? bonus.value * 100.0 / Whole : bonus.value);
}

// The name is a view into the text, which therefore has to outlive the bonus.
Bonus ReadBonus(const Record& record, std::string_view text)
{
    const std::vector<std::string_view> words = engine::SplitWords(text);
    record.Require(words.size() == 2, fmt::format("\"{}\" is not an ability and its amount", text));
    // The amount is a rate unless the ability is flat or counts fairy levels: "Attack 15%" becomes
    // 150, while "FlatHealth 600" stays 600.
    const bool isRate = !words[0].starts_with("Flat") && words[0] != "KeptFairyLevels";
    return {.name = words[0],
            .ability = record.ToChoice(words[0], Abilities),
            .value = isRate ? record.ToRate(words[1]) : record.ToCount(words[1]),
            .isRate = isRate};
}

}  // namespace

bool Bonus::IsStat() const
{
    return name.starts_with("Flat") || IsOneOf(name, {"Attack", "Defense", "Health", "Critical", "CriticalDamage",
                                                      "Accuracy", "Dodge", "Pierce", "Haste"});
}

std::string Bonus::Amount() const
{
    return Amount(Digits(*this));
}

std::string Bonus::Amount(std::string number) const
{
    // The sign depends on the bonus alone, so a placeholder such as {0:0.##} gets it too.
    return isRate ? number + '%' : std::move(number);
}

Phrase Bonus::Describe(const Wording& wording) const
{
    return Describe(wording, Digits(*this));
}

Phrase Bonus::Describe(const Wording& wording, std::string number) const
{
    // Each ability has its own phrase, such as BonusAttack.
    return wording.Fill(fmt::format("Bonus{}", name), {Amount(std::move(number))});
}

std::vector<Bonus> ReadBonuses(const Record& record, std::string_view column, size_t most)
{
    std::vector<Bonus> bonuses;
    for (const std::string_view text : record.List(column))
        bonuses.push_back(ReadBonus(record, text));
    record.Require(!bonuses.empty() && bonuses.size() <= most, fmt::format("{} takes 1 to {} entries", column, most));
    return bonuses;
}

Phrase DescribeBonuses(std::span<const Bonus> bonuses, const Wording& wording)
{
    std::vector<Phrase> phrases;
    for (const Bonus& bonus : bonuses)
        phrases.push_back(bonus.Describe(wording));
    return wording.Join(phrases);
}

}  // namespace pack::tables
