/*
 * Puts together the SQL of a table from its member descriptions, nearly all of it once in the
 * constructor, and runs it for the account of the call. A write goes from the request's fields
 * through ReadRow into a Row in column order, gets the account put in front and is executed. List
 * goes the other way and names the values it reads by that same order. So $1 is the account in
 * every statement here.
 */
#include "backend/SaveTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace backend {
namespace {

// The pattern once per member, with {name} its name and {place} its parameter. The account is parameter 1.
std::string Each(std::span<const Member> members, std::string_view pattern)
{
    std::string sql;
    // The place goes up before it is used, so the first member gets 2: for A_Category and A_Num, "
    // AND {name} = ${place}" gives " AND A_Category = $2 AND A_Num = $3".
    for (int place = 1; const Member& member : members)
        sql += fmt::format(fmt::runtime(pattern), fmt::arg("name", member.name), fmt::arg("place", ++place));
    return sql;
}

std::vector<Member> Joined(std::vector<Member> first, const std::vector<Member>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void RunForAccount(Call& call, std::string_view sql, Row row)
{
    row.insert(row.begin(), call.account.id);
    call.db.Execute(sql, row);
}

}  // namespace

// The keys, the listed and all columns are each built from the one before, so the class must go on
// declaring them in this order. Keys come first in a row, which RequireRoom relies on.
SaveTable::SaveTable(std::string_view name, std::vector<Member> keys, std::vector<Member> values,
                     const std::vector<Member>& unlisted, std::int64_t most)
    : m_Name(name),
      m_Keys(std::move(keys)),
      m_Listed(Joined(m_Keys, values)),
      m_Columns(Joined(m_Listed, unlisted)),
      m_Most(most)
{
    const std::string key = "account" + Each(m_Keys, ", {name}");
    const std::string changes = Each(Joined(std::move(values), unlisted), ", {name} = excluded.{name}");
    // A table of keys alone has nothing to replace, so adding a row it holds does nothing.
    // Otherwise substr drops the comma before the first change.
    m_Upsert = fmt::format("INSERT INTO {} (account{}) VALUES ($1{}) ON CONFLICT ({}) DO {}", name,
                           Each(m_Columns, ", {name}"), Each(m_Columns, ", ${place}"), key,
                           changes.empty() ? "NOTHING" : "UPDATE SET" + changes.substr(1));
    const std::string row = fmt::format("FROM {} WHERE account = $1{}", name, Each(m_Keys, " AND {name} = ${place}"));
    m_Delete = "DELETE " + row;
    m_Find = "SELECT 1 " + row;
    m_Count = fmt::format("SELECT COUNT(*) FROM {} WHERE account = $1", name);
    // At least one key or listed value is needed: with none, substr(1) of an empty string would
    // throw.
    m_Select =
        fmt::format("SELECT{} FROM {} WHERE account = $1 ORDER BY {}", Each(m_Listed, ", {name}").substr(1), name, key);
}

void SaveTable::Put(Call& call, Row row) const
{
    RunForAccount(call, m_Upsert, std::move(row));
}

void SaveTable::Upsert(Call& call) const
{
    Row row = ReadRow(call.fields, m_Columns);
    if (m_Most != 0)
        RequireRoom(call, row);
    Put(call, std::move(row));
}

// Only a new row is counted, so that a change to a row the account holds costs one look.
void SaveTable::RequireRoom(Call& call, const Row& row) const
{
    Row key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(m_Keys.size()));
    key.insert(key.begin(), call.account.id);
    // With a most of 19, the nineteenth new row still goes in and the twentieth is refused, while
    // a row already held can be changed even then.
    if (call.db.Execute(m_Find, key).empty() && call.db.Get(m_Count, call.account.id)[0].Long() >= m_Most)
        throw Refusal(fmt::format("{} holds as many rows as the game can make", m_Name));
}

void SaveTable::Delete(Call& call) const
{
    RunForAccount(call, m_Delete, ReadRow(call.fields, m_Keys));
}

void SaveTable::UpdateNamedColumns(Call& call) const
{
    // The column names come from the table's description, not from the request, so they can be put
    // into the statement. It names no key and changes every row of the account, which suits a
    // table with one row for each.
    for (const Member& column : m_Columns)
        if (call.fields.Has(column.name))
            call.db.Run(fmt::format("UPDATE {} SET {} = $2 WHERE account = $1", m_Name, column.name), call.account.id,
                        call.fields.Read(column));
}

Json SaveTable::List(Call& call) const
{
    Json list = Json::array();
    for (const Row& row : call.db.Run(m_Select, call.account.id)) {
        Json& object = list.emplace_back();
        for (std::size_t column = 0; column < row.size(); ++column)
            object[m_Listed[column].name] = row[column].Visit([](const auto& held) { return Json(held); });
    }
    return list;
}

Row ReadRow(Fields& fields, std::span<const Member> members)
{
    Row row;
    for (const Member& member : members)
        row.push_back(fields.Read(member));
    return row;
}

}  // namespace backend
