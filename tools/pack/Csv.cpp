/*
 * Turns CSV text into a header and rows that remember their file and line, so that later errors
 * can point at them. ParseCsv cuts the text into lines and hands the ones with content to
 * ParseRow.
 */
#include "pack/Csv.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line a,"b,""c""" gives two fields, a and b,"c": the comma inside quotes is kept and a
// doubled quote becomes one. A quote in the middle of an unquoted field is an ordinary character.
Csv::Row ParseRow(std::string_view line, engine::SourceLine where)
{
    Csv::Row row{std::move(where), {""}};
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        std::string& field = row.fields.back();
        if (quoted && line.substr(at).starts_with("\"\""))
            field += line[at++];
        else if (line[at] == '"' && (quoted || field.empty()))
            quoted = !quoted;
        else if (line[at] == ',' && !quoted)
            row.fields.emplace_back();
        else
            field += line[at];
    }
    if (quoted)
        throw engine::ContentError(row.where, "a quote is not closed");
    return row;
}

}  // namespace

size_t Csv::Column(std::string_view name) const
{
    const auto found = std::ranges::find(header.fields, name);
    if (found == header.fields.end())
        throw engine::ContentError(header.where, fmt::format("the column \"{}\" is missing", name));
    return found - header.fields.begin();
}

Csv ParseCsv(std::string_view text, const std::string& file)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    Csv csv{.header = {{file}}};
    int lineNumber = 0;
    for (const std::string_view rawLine : engine::Split(text, '\n')) {
        // Counted before the skipping below, so that the numbers match the file.
        ++lineNumber;
        const std::string_view line = engine::Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;

        Csv::Row row = ParseRow(line, {file, lineNumber});
        const size_t columns = csv.header.fields.size();
        // ParseRow returns at least one field, so zero columns can only mean that the header is
        // still to come.
        if (columns == 0)
            csv.header = std::move(row);
        else if (row.fields.size() == columns)
            csv.rows.push_back(std::move(row));
        else
            throw engine::ContentError(row.where, fmt::format("{} fields, but {} columns", row.fields.size(), columns));
    }
    return csv;
}

}  // namespace pack
