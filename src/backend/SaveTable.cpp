#include "backend/SaveTable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace backend {
namespace {

// The pattern once per member, with {name} its name and {place} its parameter. The account is parameter 1.
std::string Each(std::span<const Member> members, std::string_view pattern)
{
    std::string sql;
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

SaveTable::SaveTable(std::string_view name, std::vector<Member> keys, std::vector<Member> values,
                     const std::vector<Member>& unlisted)
    : m_Name(name), m_Keys(std::move(keys)), m_Listed(Joined(m_Keys, values)), m_Columns(Joined(m_Listed, unlisted))
{
    const std::string key = "account" + Each(m_Keys, ", {name}");
    const std::string changes = Each(Joined(std::move(values), unlisted), ", {name} = excluded.{name}");
    m_Upsert = fmt::format("INSERT INTO {} (account{}) VALUES ($1{}) ON CONFLICT ({}) DO {}", name,
                           Each(m_Columns, ", {name}"), Each(m_Columns, ", ${place}"), key,
                           changes.empty() ? "NOTHING" : "UPDATE SET" + changes.substr(1));
    m_Delete = fmt::format("DELETE FROM {} WHERE account = $1{}", name, Each(m_Keys, " AND {name} = ${place}"));
    m_Select =
        fmt::format("SELECT{} FROM {} WHERE account = $1 ORDER BY {}", Each(m_Listed, ", {name}").substr(1), name, key);
}

void SaveTable::Put(Call& call, Row row) const
{
    RunForAccount(call, m_Upsert, std::move(row));
}

void SaveTable::Upsert(Call& call) const
{
    Put(call, ReadRow(call.fields, m_Columns));
}

void SaveTable::Delete(Call& call) const
{
    RunForAccount(call, m_Delete, ReadRow(call.fields, m_Keys));
}

void SaveTable::UpdateNamedColumns(Call& call) const
{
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
