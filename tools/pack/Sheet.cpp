/*
 * Gives typed, checked access to CSV rows. A Sheet parses the text once into a shared Csv and
 * makes one Record per row, which holds that Csv and a position and looks columns up by name.
 * Record's readers turn a field into text, numbers, ranges, rates or choices, and refuse bad input
 * with the row's place in the file.
 */
#include "pack/Sheet.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {

using engine::ContentError;

namespace {

constexpr double PerMillePerPercent = 10;
// Keeps ToRate within an int: 1e6 percent is 1e7 per mille.
constexpr double HighestPercent = 1e6;
constexpr int LongestRange = 10000;

}  // namespace

const std::string& Record::Text(std::string_view column) const
{
    return m_Csv->rows[m_Position].fields[m_Csv->Column(column)];
}

// The order of the words matters, as "yes" must be at index 1. Any other word is refused, not
// taken for "no".
bool Record::Flag(std::string_view column) const
{
    return Choice(column, std::to_array<std::string_view>({"no", "yes"})) == 1;
}

double Record::Number(std::string_view column) const
{
    const std::optional<double> number = engine::ParseDouble(Text(column));
    // Written as a negated comparison so that NaN is refused too.
    if (!number || !(*number > 0))
        Refuse(fmt::format("{} must be a number above 0", column));
    return *number;
}

std::vector<std::string_view> Record::Words(std::string_view column) const
{
    return engine::SplitWords(Text(column));
}

std::vector<std::string_view> Record::List(std::string_view column) const
{
    if (!Has(column))
        return {};
    std::vector<std::string_view> entries = engine::Split(Text(column), ';');
    std::ranges::transform(entries, entries.begin(), engine::Trim);
    return entries;
}

// Expands words into numbers in the order written: "3-5 8" gives 3, 4, 5, 8.
std::vector<int> Record::Counts(std::string_view column) const
{
    std::vector<int> counts;
    for (const std::string_view word : Words(column)) {
        const std::vector<std::string_view> ends = engine::Split(word, '-');
        const int first = ToCount(ends.front());
        // For a single number, front and back are the same entry and the length is 0. Passing
        // first as the least value refuses a backward range such as "5-3".
        const int length = ToCount(ends.back(), first) - first;
        Require(ends.size() <= 2 && length < LongestRange, fmt::format("\"{}\" is not a range", word));
        // Counts steps instead of values, so that a range that ends at the largest int does not
        // overflow.
        for (int step = 0; step <= length; ++step)
            counts.push_back(first + step);
    }
    Require(!counts.empty(), fmt::format("{} is empty", column));
    return counts;
}

int Record::ToCount(std::string_view word, int least) const
{
    const std::optional<int> count = engine::ParseInt(word);
    if (!count || *count < least)
        Refuse(fmt::format("\"{}\" is not a 32-bit whole number of at least {}", word, least));
    return *count;
}

// Returns per mille: "12.5%" becomes 125. The percent sign is required.
int Record::ToRate(std::string_view word) const
{
    const auto percent = word.ends_with('%') ? engine::ParseDouble(word.substr(0, word.size() - 1)) : std::nullopt;
    if (!percent || !(*percent >= 0 && *percent <= HighestPercent))
        Refuse(fmt::format("\"{}\" is not a percentage", word));
    return static_cast<int>(std::lround(*percent * PerMillePerPercent));
}

// Returns the word's index in choices, so reordering that list changes what callers get.
int Record::ToChoice(std::string_view word, Choices choices) const
{
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end())
        Refuse(fmt::format("\"{}\" is not one of: {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

void Record::Refuse(std::string_view reason) const
{
    throw ContentError(Where(), reason);
}

void Record::Require(bool holds, std::string_view reason) const
{
    if (!holds)
        Refuse(reason);
}

Sheet::Sheet(std::string_view text, const std::string& path) : m_Path(path)
{
    const auto csv = std::make_shared<const Csv>(ParseCsv(text, path));
    const bool hasKeys = std::ranges::count(csv->header.fields, "key") > 0;
    while (m_Records.size() < csv->rows.size()) {
        // Size() is the number of records made so far, and thus the position of the next row. The
        // record is added after the search for its key, so it cannot clash with itself, and the
        // error points at the later of two equal keys.
        const Record record(csv, Size());
        if (hasKeys && Find(record.Key()))
            record.Refuse(fmt::format("the key \"{}\" is taken", record.Key()));
        m_Records.push_back(record);
    }
}

const Record& Sheet::operator[](int position) const
{
    Require(position < Size(), fmt::format("needs a row {}, counting from 0", position));
    return m_Records[position];
}

// Searches from the first row on and returns null if the key is absent. The pointer leads into
// m_Records, so it must not outlive the sheet.
const Record* Sheet::Find(std::string_view key) const
{
    const auto found = std::ranges::find(m_Records, key, &Record::Key);
    return found == m_Records.end() ? nullptr : &*found;
}

// The caller passes the place that mentions the key, so that the error points there and not at
// this sheet.
const Record& Sheet::Named(std::string_view key, const engine::SourceLine& where) const
{
    const Record* record = Find(key);
    if (!record)
        throw ContentError(where, fmt::format("{} has no \"{}\"", m_Path, key));
    return *record;
}

// Lists distinct values in order of first appearance: b, a, b gives b, a. The views point into the
// shared Csv.
std::vector<std::string_view> Sheet::Values(std::string_view column) const
{
    std::vector<std::string_view> values;
    for (const Record& record : m_Records) {
        if (std::ranges::count(values, record.Text(column)) == 0)
            values.emplace_back(record.Text(column));
    }
    return values;
}

void Sheet::Require(bool holds, std::string_view reason) const
{
    if (!holds)
        throw ContentError({m_Path}, reason);
}

}  // namespace pack
