/*
 * Hands out a request's members after checking each against its Member, and throws a Refusal at
 * the first that fails. Every reader goes through Take, which notes the name, and Checked, which
 * tests the value. RequireNoOthers compares the notes with the request, so it must come after all
 * reading is done.
 */
#include "backend/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

void Require(bool holds, std::string_view name, std::string_view complaint)
{
    if (!holds)
        throw Refusal(fmt::format("{} {}", name, complaint));
}

}  // namespace

bool Fields::Has(std::string_view name) const
{
    return m_Request.contains(name);
}

Value Fields::Read(const Member& member)
{
    return Checked(Take(member.name), member);
}

std::vector<Value> Fields::ReadList(const Member& element)
{
    const Json& list = Take(element.name);
    Require(list.is_array(), element.name, "is not a list");
    // A list of rows costs a write for each, so it may hold no more of them than the table has.
    Require(element.table.empty() || std::ssize(list) <= m_Content.Rows(element.table), element.name,
            "holds more rows than its table");
    std::vector<Value> values;
    for (const Json& json : list)
        values.push_back(Checked(json, element));
    return values;
}

void Fields::Skip(const Member& member)
{
    if (Has(member.name))
        Read(member);
}

void Fields::RequireNoOthers() const
{
    // Comparing sizes is enough: each taken name is in the request, and the set counts it once
    // however often it is read.
    Require(m_Taken.size() == m_Request.size(), "the request", "has an unknown member");
}

const Json& Fields::Take(std::string_view name)
{
    const auto found = m_Request.find(name);
    Require(found != m_Request.end(), name, "is missing");
    // Keeps a view of the request's own key, which lives as long as the request, and not of the
    // caller's name.
    m_Taken.insert(found.key());
    return *found;
}

Value Fields::Checked(const Json& json, const Member& member) const
{
    const auto inRange = [&member](double value) { return value >= member.least && value <= member.most; };
    if (member.type == Member::Type::Text) {
        Require(json.is_string(), member.name, "is not a text");
        const auto& text = json.get_ref<const std::string&>();
        // Counts bytes, not characters: in UTF-8 an "é" counts as 2.
        Require(inRange(static_cast<double>(text.size())), member.name, "is too short or too long");
        Require(std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); }), member.name,
                "holds a control character");
        return text;
    }

    Require(json.is_number(), member.name, "is not a number");
    const auto number = json.get<double>();
    // The table bounds the value only from above, so a HeroSlot still accepts -1 for no hero.
    Require(inRange(number) && (member.table.empty() || number < m_Content.Rows(member.table)), member.name,
            "is out of range");
    if (member.type == Member::Type::Number)
        return number;
    // Lets 7 and 7.0 pass but not 7.5. The range was checked first, so the cast below cannot
    // overflow.
    Require(number == std::trunc(number), member.name, "is not an integer");
    return static_cast<std::int64_t>(number);
}

}  // namespace backend
