#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers. None of them depends on the locale.
namespace engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

// Of a text in UTF-8.
size_t CountCharacters(std::string_view text);

// Every piece between separators, the empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

// A number that fills the whole text.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
