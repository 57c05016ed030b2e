#pragma once

#include "backend/Content.h"
#include "backend/JsonFile.h"
#include "backend/store/Database.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>

namespace backend {

// Ends a request with no change. The reason is logged, so it must not quote the request.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A member of a request and what it may hold.
struct Member {
    enum class Type { Integer, Number, Text };

    std::string_view name;
    Type type;
    double least;  // of a text: its length in bytes
    double most;
    std::string_view table;  // when set, the value must also lie below this table's number of rows
};

inline constexpr int LargestInt = std::numeric_limits<int>::max();
inline constexpr double LargestNumber = std::numeric_limits<double>::max();

constexpr Member Integer(std::string_view name, int least = 0, int most = LargestInt)
{
    return {name, Member::Type::Integer, static_cast<double>(least), static_cast<double>(most)};
}

constexpr Member RowOf(std::string_view table, std::string_view name, int least = 0)
{
    return {name, Member::Type::Integer, static_cast<double>(least), LargestInt, table};
}

constexpr Member HeroSlot(std::string_view name)
{
    return RowOf("Hero", name, NoHero);
}

constexpr Member Number(std::string_view name, double least = 0)
{
    return {name, Member::Type::Number, least, LargestNumber};
}

// Free of control characters.
constexpr Member Text(std::string_view name, int shortest, int longest)
{
    return {name, Member::Type::Text, static_cast<double>(shortest), static_cast<double>(longest)};
}

// The members of one request. Nothing comes out of it unchecked: every reader throws a Refusal at a member that
// is missing, of the wrong type or out of range.
class Fields {
public:
    Fields(const Json& request, const Content& content) : m_Request(request), m_Content(content) {}

    [[nodiscard]] bool Has(std::string_view name) const;
    Value Read(const Member& member);
    std::vector<Value> ReadList(const Member& element);

    // For a member that the game sends and the server has no use for.
    void Skip(const Member& member);

    // Refuses a request that holds a member nobody has asked for.
    void RequireNoOthers() const;

private:
    const Json& Take(std::string_view name);
    [[nodiscard]] Value Checked(const Json& json, const Member& member) const;

    const Json& m_Request;
    const Content& m_Content;
    std::set<std::string_view> m_Taken;
};

}  // namespace backend
