/*
 * Damages text at three depths: JSON values, table fields and lines, and raw bytes. Json and Table
 * make a few changes that respect the format, and on occasion pass the result through Bytes, which
 * respects nothing. All choices are drawn from m_Random, so the seed and the order of calls decide
 * the outcome.
 */
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

#include <array>

namespace fuzz {

using nlohmann::json;

namespace {

constexpr int MostChanges = 4;
constexpr int SyntaxBreakOdds = 8;
constexpr size_t LongestRun = 40;

// Each is a JSON value, and a table's field just as well.
constexpr std::array Oddities{
    "0",
    "1",
    "-1",
    "-2",
    "2",
    "3",
    "7",
    "24",
    "31",
    "99",
    "140",
    "1000",
    "65536",
    "2147483647",
    "-2147483648",
    "2147483648",
    "9223372036854775807",
    "18446744073709551615",
    "0.5",
    "-0.0",
    "1e30",
    "-1e30",
    "1e308",
    "1e-320",
    "null",
    "true",
    "[]",
    "[[]]",
    "[-1]",
    "{}",
    "\"\"",
    "\"null\"",
    "\"nan\"",
    "\"inf\"",
    "\"1e999\"",
    "\"-1\"",
    "\"12abc\"",
    "\"{0}{9:n99}\"",
    "\"\\u0000\"",
    "\"'; DROP TABLE account;--\"",
    "\"../settings.json\"",
    "\"9999-99-99 99:99:99\"",
};

// Lists the value itself first, then its descendants. The pointers lead into the tree, so a change
// to the tree can leave them dangling; Json therefore collects anew for each change.
void CollectValues(json& value, std::vector<json*>& values)
{
    values.push_back(&value);
    if (!value.is_structured())
        return;
    for (json& child : value)
        CollectValues(child, values);
}

}  // namespace

// The text must be valid JSON, or the parse throws out of here.
std::string Mutator::Json(const std::string& text)
{
    json root = json::parse(text);
    for (int left = Changes(); left > 0; --left) {
        std::vector<json*> values;
        CollectValues(root, values);
        json& value = *m_Random.Pick(values);
        // A scalar or an empty container has nothing to drop or repeat, so it is always replaced.
        // The new value may be a copy of another one in the tree, which puts sound data in the
        // wrong place.
        if (!value.is_structured() || value.empty() || OneIn(MostChanges))
            value = OneIn(MostChanges) ? json(*m_Random.Pick(values)) : json::parse(m_Random.Pick(Oddities));
        else if (value.is_array() && OneIn(2))
            value.push_back(json(value[Below(value.size())]));
        else
            value.erase(std::next(value.begin(), static_cast<int>(Below(value.size()))));
    }
    return OneIn(SyntaxBreakOdds) ? Bytes(root.dump()) : root.dump();
}

std::string Mutator::Table(std::string text)
{
    for (int left = Changes(); left > 0 && !text.empty(); --left) {
        const bool wholeLine = OneIn(MostChanges);
        const char* borders = wholeLine ? "\n" : ",\n";
        // In "a,b\nc", position 2 finds the comma at 1, so the field starts at 2 and has length 1:
        // "b". With no border before the position, npos + 1 wraps to 0, the start of the text.
        const size_t start = text.find_last_of(borders, Below(text.size())) + 1;
        const size_t length = std::min(text.find_first_of(borders, start), text.size()) - start;
        if (!wholeLine)
            text.replace(start, length, m_Random.Pick(Oddities));
        else if (OneIn(2))
            text.erase(start, length + 1);
        else
            text.insert(start, text.substr(start, length) + '\n');
    }
    return OneIn(SyntaxBreakOdds) ? Bytes(std::move(text)) : text;
}

std::string Mutator::Bytes(std::string text)
{
    for (int left = Changes(); left > 0 && !text.empty(); --left) {
        const size_t at = Below(text.size());
        // Overwrites one byte, cuts out a short run or the whole tail, or repeats a run from
        // elsewhere. A cut can empty the text, which is why the loop tests for that before it
        // draws a position.
        if (OneIn(2))
            text[at] = static_cast<char>(m_Random.Range(0, 1 << 8));
        else if (OneIn(2))
            text.erase(at, OneIn(2) ? Below(LongestRun) : text.size());
        else
            text.insert(at, text.substr(Below(text.size()), Below(LongestRun)));
    }
    return text;
}

int Mutator::Changes()
{
    return m_Random.Range(1, MostChanges);
}

}  // namespace fuzz
