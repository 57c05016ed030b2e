#pragma once

#include <fmt/core.h>

#include <ranges>
#include <string>

namespace pack::tables {

// The plain text of one of the game's tables, built row by row. It numbers the rows in the first column itself.
class Table {
public:
    // A cell is a number, a text, or a list of cells that fills as many columns. Returns the row's position.
    template <typename... Cells>
    int Add(const Cells&... cells)
    {
        m_Text += std::to_string(m_Size);
        (AddCell(cells), ...);
        m_Text += '\n';
        return m_Size++;
    }

    int Size() const { return m_Size; }
    const std::string& Text() const { return m_Text; }

private:
    template <typename Cell>
    void AddCell(const Cell& cell)
    {
        if constexpr (std::ranges::range<Cell> && !std::convertible_to<Cell, std::string_view>) {
            for (const auto& part : cell)
                AddCell(part);
        } else {
            m_Text += fmt::format(",{}", cell);
        }
    }

    std::string m_Text = "IDX\n";  // the game skips the header unread
    int m_Size = 0;
};

}  // namespace pack::tables
