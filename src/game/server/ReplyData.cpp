/*
 * Reads values out of a server's reply. ParseReply makes the JSON, and ReplyData walks through it
 * by key without failing on absent members; only the reading methods check the value, and they end
 * in Refuse, which throws. The range checks build on Int, and Int on ToInt and ToNumber, so all of
 * them accept a number sent as text.
 */
#include "game/server/ReplyData.h"

#include "engine/base/Strings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace game {

namespace {

// A static null, so that a view of an absent member has something to point at for as long as the
// program runs.
const nlohmann::json& Absent()
{
    static const nlohmann::json absent;
    return absent;
}

std::optional<double> ToNumber(const nlohmann::json& value)
{
    std::optional<double> number;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = engine::ParseDouble(value.get_ref<const std::string&>());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ToInt(const nlohmann::json& value)
{
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = ToNumber(value);
    // The range is checked before the cast, which would be undefined for a number outside it. 3.0
    // and "12" pass; 3.5 and 3000000000 don't.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

nlohmann::json ParseReply(const std::string& text)
{
    // With exceptions turned off, malformed text gives a discarded value, which isn't an object
    // either and is refused below.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object())
        throw ReplyError("the reply is not a JSON object");
    return parsed;
}

ReplyData::ReplyData(const nlohmann::json& value, std::string key) : m_Value(&value), m_Key(std::move(key)) {}

bool ReplyData::Has(const std::string& key) const
{
    return m_Value->contains(key);
}

bool ReplyData::IsNull() const
{
    return m_Value->is_null() || *m_Value == "null";
}

ReplyData ReplyData::operator[](const std::string& key) const
{
    // Has is false for anything but an object, so a chain of keys through an absent member ends in
    // Absent and doesn't throw.
    return ReplyData(Has(key) ? m_Value->at(key) : Absent(), key);
}

int ReplyData::Int() const
{
    if (const std::optional<int> value = ToInt(*m_Value))
        return *value;
    Refuse("is missing or not an integer");
}

double ReplyData::Number() const
{
    if (const std::optional<double> value = ToNumber(*m_Value))
        return *value;
    Refuse("is missing or not a number");
}

std::string ReplyData::Text() const
{
    if (!m_Value->is_string() && !m_Value->is_number())
        Refuse("is missing or not a text");
    return TextOrEmpty();
}

int ReplyData::IntOrZero() const
{
    // A value that can't be read as an integer, such as 2.5, gives 0 as well, not only an absent
    // one.
    return ToInt(*m_Value).value_or(0);
}

double ReplyData::NumberOrZero() const
{
    return ToNumber(*m_Value).value_or(0);
}

std::string ReplyData::TextOrEmpty() const
{
    if (m_Value->is_string())
        return m_Value->get<std::string>();
    return m_Value->is_number() ? m_Value->dump() : std::string();
}

int ReplyData::Count(int lowest) const
{
    constexpr int Highest = 1'000'000'000;
    const int value = Int();
    if (value < lowest || value > Highest)
        Refuse("is out of range");
    return value;
}

int ReplyData::Step() const
{
    constexpr int Steps = 10;
    // With 10 rows this allows -1 and 0 to 9.
    return RowOrNone(Steps);
}

int ReplyData::Row(int rows) const
{
    return Inside(Int(), rows);
}

int ReplyData::RowOrNone(int rows) const
{
    return Int() < 0 ? -1 : Row(rows);
}

int ReplyData::RowOrFirst(int rows) const
{
    // An empty table still refuses, because row 0 isn't inside it.
    return Inside(IntOrZero(), rows);
}

std::vector<ReplyData> ReplyData::List() const
{
    if (!m_Value->is_null() && !m_Value->is_array())
        Refuse("is not a list");
    std::vector<ReplyData> elements;
    elements.reserve(m_Value->size());
    for (const nlohmann::json& element : *m_Value)
        elements.emplace_back(element, m_Key);
    return elements;
}

std::vector<ReplyData> ReplyData::First(size_t count) const
{
    std::vector<ReplyData> elements = List();
    if (elements.size() < count)
        Refuse("has fewer than " + std::to_string(count) + " entries");
    // Erases the tail because resize would need a default constructor, which ReplyData doesn't
    // have.
    elements.erase(elements.begin() + static_cast<ptrdiff_t>(count), elements.end());
    return elements;
}

void ReplyData::Refuse(const std::string& reason) const
{
    throw ReplyError('"' + m_Key + "\" " + reason);
}

int ReplyData::Inside(int row, int rows) const
{
    if (row < 0 || row >= rows)
        Refuse("names row " + std::to_string(row) + " of a table of " + std::to_string(rows));
    return row;
}

}  // namespace game
