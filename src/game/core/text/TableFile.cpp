/*
 * Reads a table line by line into whatever the visitor fills. ForEachRow deciphers each line if
 * there is a pass phrase and wraps it in a TableRow, whose Read methods take the next field and
 * convert it. A field that does not fit, or a line that cannot be deciphered, throws a
 * ContentError with the table and line number, which ends the visit.
 */
#include "game/core/text/TableFile.h"

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>

namespace game {

// The table name and the fields are kept as views, so a row must not outlive the strings behind
// them.
TableRow::TableRow(std::string_view table, int lineNumber, std::string_view line)
    : m_Table(table), m_LineNumber(lineNumber), m_Fields(wire::SplitFields(line))
{}

void TableRow::Refuse(std::string_view reason) const
{
    throw engine::ContentError({std::string(m_Table), m_LineNumber}, reason);
}

void TableRow::RefuseField(std::string_view expected) const
{
    // NextField has already stepped past the bad field, hence the minus one. Columns count from 0.
    Refuse(fmt::format("column {} is not {}", m_Next - 1, expected));
}

std::string_view TableRow::NextField()
{
    if (m_Next == m_Fields.size())
        Refuse(fmt::format("column {} is missing", m_Next));
    return m_Fields[m_Next++];
}

template <class Number>
Number TableRow::Expect(std::optional<Number> number, std::string_view expected) const
{
    if (!number)
        RefuseField(expected);
    return *number;
}

void TableRow::Read(int& number)
{
    number = Expect(wire::ParseInt(NextField()), "a whole number");
}

void TableRow::Read(float& number)
{
    number = Expect(wire::ParseFloat(NextField()), "a number");
}

void TableRow::Read(double& number)
{
    number = Expect(wire::ParseDouble(NextField()), "a number");
}

void TableRow::Read(bool& word)
{
    // Lowercased first, so TRUE, True and true all pass.
    const std::string field = engine::ToLower(NextField());
    if (field != "true" && field != "false")
        RefuseField("True or False");
    word = field == "true";
}

void TableRow::Read(std::string& text)
{
    text = NextField();
}

void TableFile::ForEachRow(const std::function<void(TableRow&)>& visit) const
{
    int lineNumber = 0;
    for (const std::string_view stored : wire::SplitLines(text)) {
        ++lineNumber;
        const auto line = passPhrase ? wire::UnpackLine(name, stored, *passPhrase) : std::string(stored);
        if (!line)
            throw engine::ContentError({std::string(name), lineNumber}, "cannot be deciphered");
        // The header is skipped only after it has been deciphered, so a header that cannot be
        // deciphered also stops the load.
        if (lineNumber == 1)
            continue;
        // The line lives for one pass of the loop, so a visitor has to copy what it wants to keep.
        TableRow row(name, lineNumber, *line);
        visit(row);
    }
}

}  // namespace game
