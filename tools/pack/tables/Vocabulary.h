#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

// Words that several sheets use. A word's position in its list is the number that the game knows it by.
namespace pack::tables {

constexpr int None = -1;
constexpr int Whole = 1000;  // rates are per mille
constexpr int PartySize = 4;

template <typename... Text>
constexpr auto WordList(Text... words)
{
    return std::array{std::string_view(words)...};
}

inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::count(words, word) > 0;
}

constexpr auto Races = WordList("Beastkin", "Human", "Tidefolk", "Moonkin", "Monster", "Elf", "Dwarf", "Ancient");
constexpr auto Classes = WordList("Warrior", "Ranger", "Mage");
constexpr auto Elements = WordList("steel", "fire", "frost", "storm", "nature", "light", "shadow");
constexpr auto Voices = WordList("Boy", "Man", "Gruff", "Girl", "Woman", "Critter");
constexpr auto Difficulties = WordList("Easy", "Normal", "Hard");

// Each voice has its lines in a row: introduction, fight, cheer and skill. The temples' voices follow.
constexpr int LinesPerVoice = 4;
constexpr int FirstTempleVoice = Voices.size() * LinesPerVoice;

}  // namespace pack::tables
