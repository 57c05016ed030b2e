#pragma once

#include "game/core/text/Texts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TableFile;

// The element at a position, or a blank one for a position that the list lacks. Every getter reads through
// this, so none reads outside its table, and a record's defaults are the answers for a row that is not there.
template <class List>
const typename List::value_type& ElementAt(const List& list, int position)
{
    static const typename List::value_type blank{};
    return static_cast<size_t>(position) < list.size() ? list[position] : blank;
}

// The same for a list of ids, whose blank is -1.
int IdAt(const auto& ids, int position)
{
    return static_cast<size_t>(position) < ids.size() ? ids[position] : -1;
}

// The position of the first row that matches, or -1.
int FindRow(const auto& rows, auto matches)
{
    for (size_t row = 0; row < rows.size(); ++row) {
        if (matches(rows[row]))
            return static_cast<int>(row);
    }
    return -1;
}

int CountRows(const auto& rows, auto matches)
{
    int count = 0;
    for (const auto& row : rows)
        count += matches(row) ? 1 : 0;
    return count;
}

// One position among so many, by the game's dice; 0 if there is none.
int DrawRow(int rowCount);

// The columns with which most tables begin.
struct NamedRecord {
    int idx = -1;
    TextId name = TextId::None;
    TextId description = TextId::None;

    void Head(auto& read) { read(idx, name, description); }
};

// The rows of a table in file order; a row's position is its id. TableLoading.h tells how they are read.
template <class Record>
class Table {
protected:
    void Load(const TableFile& file);

    const std::vector<Record>& Rows() const { return m_Rows; }
    const Record& Row(int row) const { return ElementAt(m_Rows, row); }
    int RowCount() const { return static_cast<int>(m_Rows.size()); }

private:
    std::vector<Record> m_Rows;
};

// A table whose rows are dealt into several lists, each to the one that its `List()` names. A row's position
// is the one within its list.
template <class Record, int ListCount>
class ListTable {
protected:
    void Load(const TableFile& file);

    const std::vector<Record>& Rows(auto list) const { return ElementAt(m_Lists, static_cast<int>(list)); }
    const Record& Row(auto list, int row) const { return ElementAt(Rows(list), row); }
    int RowCount(auto list) const { return static_cast<int>(Rows(list).size()); }

private:
    std::array<std::vector<Record>, ListCount> m_Lists;
};

}  // namespace game
