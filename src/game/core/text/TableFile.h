#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// One line of a table, read from left to right. A record lists its columns in a method
// `void Columns(auto& read) { read(idx, name, slots); }`, and each is read as its type asks: an array takes one
// column an element, and a nested record all of its own. Columns left over are ignored.
class TableRow {
public:
    TableRow(std::string_view table, int lineNumber, std::string_view line);

    void operator()(auto&... columns) { (Read(columns), ...); }

    // Ends the table's load with an engine::ContentError that names this line.
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    void Read(int& number);
    void Read(float& number);
    void Read(double& number);
    void Read(bool& word);
    void Read(std::string& text);

    template <class Element, size_t Count>
    void Read(std::array<Element, Count>& elements)
    {
        for (Element& element : elements)
            Read(element);
    }

    template <class Record>
    requires std::is_class_v<Record>
    void Read(Record& record) { record.Columns(*this); }

    // Every negative code means "none". An enum that has a Count indexes arrays, so it must stay below that.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& code)
    {
        int number = 0;
        Read(number);
        code = static_cast<Enum>(std::max(number, -1));
        if constexpr (requires { Enum::Count; }) {
            if (code >= Enum::Count)
                RefuseField("a known code");
        }
    }

    std::string_view NextField();
    [[noreturn]] void RefuseField(std::string_view expected) const;

    template <class Number>
    Number Expect(std::optional<Number> number, std::string_view expected) const;

    std::string_view m_Table;
    int m_LineNumber;
    std::vector<std::string_view> m_Fields;
    size_t m_Next = 0;
};

// The file of one table, downloaded or packaged. Without a pass phrase its lines are plain text.
struct TableFile {
    std::string_view name;
    std::string_view text;
    std::optional<std::string_view> passPhrase;
    int edition = 0;  // of this build, for the tables that offer some rows to one edition only

    // Visits the lines after the header.
    void ForEachRow(const std::function<void(TableRow&)>& visit) const;
};

}  // namespace game
