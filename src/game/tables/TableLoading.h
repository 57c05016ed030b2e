#pragma once

#include "game/core/text/TableFile.h"
#include "game/tables/Table.h"

namespace game {

// A row is kept once for each unit of its weight, so a damaged one could fill the memory.
inline constexpr int HeaviestWeight = 10'000;

// Reads a file's records by their `Columns`, and calls `place(record, row)` as often as each counts:
//   - a record with a `weight` that many times, so that a uniform draw among the rows is a weighted one;
//   - a record with a `vip` only if that is 0 or this build's edition.
template <class Record>
void ReadRecords(const TableFile& file, auto place)
{
    file.ForEachRow([&](TableRow& row) {
        Record record;
        row(record);

        int copies = 1;
        if constexpr (requires { record.weight; })
            copies = record.weight;
        if (copies > HeaviestWeight)
            row.Refuse("the weight is too large");
        if constexpr (requires { record.vip; })
            copies = record.vip == 0 || record.vip == file.edition ? copies : 0;
        for (; copies > 0; --copies)
            place(record, row);
    });
}

// The element of an array that a row asks to be put in.
auto& PlaceFor(const TableRow& row, auto& places, int position)
{
    if (static_cast<size_t>(position) >= places.size())
        row.Refuse("the table has no place for this row");
    return places[position];
}

template <class Record>
void Table<Record>::Load(const TableFile& file)
{
    std::vector<Record> rows;
    ReadRecords<Record>(file, [&](const Record& record, const TableRow&) { rows.push_back(record); });
    m_Rows = std::move(rows);
}

template <class Record, int ListCount>
void ListTable<Record, ListCount>::Load(const TableFile& file)
{
    decltype(m_Lists) lists;
    ReadRecords<Record>(file, [&](const Record& record, const TableRow& row) {
        PlaceFor(row, lists, record.List()).push_back(record);
    });
    m_Lists = std::move(lists);
}

}  // namespace game
