/*
 * Builds one checked catalog from the text CSV files and writes it out as tables that are read by
 * row. ReadTexts hands each parsed file to the public Add, which takes the languages from the
 * first file and passes every row to the private Add for its checks. Entries are kept twice: by
 * key for Find, RowOf and KeyFile, and by row for TableFile, with system and language rows in
 * separate maps.
 */
#include "pack/text/TextCatalog.h"

#include "engine/base/Composite.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "pack/Csv.h"
#include "wire/StandIns.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace pack {

using engine::ContentError;

namespace {

constexpr size_t FirstLanguageColumn = 2;

// Unused rows are written out too, so a mistyped number must not make a table of millions.
constexpr int MaxRow = 19999;

// Letters and digits only, with a capital first: "Quest2" passes, "quest" and "Quest_2" do not.
// The casts matter because the character tests are undefined for negative values.
bool IsPascalCase(std::string_view key)
{
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) &&
           std::ranges::all_of(key, [](unsigned char letter) { return std::isalnum(letter); });
}

void CheckTexts(const TextEntry& entry, const std::vector<std::string>& languages)
{
    // If the first text is malformed this holds no value, but the loop begins with that same text
    // and throws there, so no later language is compared with it.
    const auto expected = engine::PlaceholdersOf(entry.texts.front());
    for (size_t language = 0; language < languages.size(); ++language) {
        const auto refuse = [&](std::string_view fault) {
            throw ContentError(entry.where, fmt::format("the {} text {}", languages[language], fault));
        };
        const auto placeholders = engine::PlaceholdersOf(entry.texts[language]);
        if (entry.texts[language].empty())
            refuse("is empty");
        if (!placeholders)
            refuse("has a malformed placeholder");
        if (placeholders != expected)
            refuse(fmt::format("has other placeholders than the {} one", languages.front()));
    }
}

[[noreturn]] void RefuseTwin(const TextEntry& entry, const TextEntry& first, std::string_view what)
{
    throw ContentError(
        entry.where, fmt::format("the {} is taken by {} ({}:{})", what, first.key, first.where.file, first.where.line));
}

std::string TableLine(std::string first, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        first += ',' + wire::WithStandIns(text);
    return first + '\n';
}

}  // namespace

void TextCatalog::Add(const Csv& csv, bool system)
{
    const std::vector<std::string>& columns = csv.header.fields;
    // The size is tested first, so columns 0 and 1 exist when they are read. It also ensures at
    // least one language, which CheckTexts needs for texts.front().
    if (columns.size() <= FirstLanguageColumn || columns[0] != "key" || columns[1] != "row")
        throw ContentError(csv.header.where, "the columns must be key, row and then one for each language");

    const std::vector<std::string> languages(columns.begin() + FirstLanguageColumn, columns.end());
    if (m_Languages.empty())
        m_Languages = languages;
    if (languages != m_Languages)
        throw ContentError(csv.header.where, "the languages are not those of the other text files");

    for (const auto& [where, fields] : csv.rows) {
        // A row number that does not parse becomes -1, which the range check in the other Add then
        // refuses.
        Add({.key = fields[0],
             .row = engine::ParseInt(fields[1]).value_or(-1),
             .system = system,
             .texts = {fields.begin() + FirstLanguageColumn, fields.end()},
             .where = where});
    }
}

void TextCatalog::Add(const TextEntry& entry)
{
    if (!IsPascalCase(entry.key))
        throw ContentError(entry.where, fmt::format("the key \"{}\" is not PascalCase", entry.key));
    if (entry.row < 0 || entry.row > MaxRow)
        throw ContentError(entry.where, fmt::format("the row must be a number from 0 to {}", MaxRow));
    CheckTexts(entry, m_Languages);

    // emplace keeps an existing entry and returns it, so the error can name the first holder. Keys
    // are unique over both tables, rows only within one: a system and a language text may both
    // have row 7.
    if (const auto [first, isNew] = m_Entries.emplace(entry.key, entry); !isNew)
        RefuseTwin(entry, first->second, "key");
    if (const auto [first, isNew] = (entry.system ? m_SystemRows : m_LanguageRows).emplace(entry.row, entry); !isNew)
        RefuseTwin(entry, first->second, "row");
}

int TextCatalog::Append(std::vector<std::string> texts)
{
    // With rows 2 and 5 in use this gives 6, since gaps are not filled. The text gets no key, so
    // Find and KeyFile do not know it. Files must be added before, or a row of theirs with this
    // number is refused as taken.
    const int row = m_LanguageRows.empty() ? 0 : m_LanguageRows.rbegin()->first + 1;
    m_LanguageRows[row] = {.row = row, .texts = std::move(texts)};
    return row;
}

const TextEntry* TextCatalog::Find(std::string_view key) const
{
    const auto found = m_Entries.find(key);
    return found == m_Entries.end() ? nullptr : &found->second;
}

int TextCatalog::RowOf(std::string_view key, const engine::SourceLine& where) const
{
    const TextEntry* entry = Find(key);
    // A system message counts as absent, because its row belongs to the other table.
    if (!entry || entry->system)
        throw ContentError(where, fmt::format("the language table has no text \"{}\"", key));
    return entry->row;
}

std::string TextCatalog::KeyFile() const
{
    std::string file = "Key,Row,System\n";
    for (const auto& [key, entry] : m_Entries)
        file += fmt::format("{},{},{:d}\n", key, entry.row, entry.system);
    return file;
}

std::string TextCatalog::TableFile(const Rows& rows) const
{
    // The game finds a text by its position, so the rows between those in use are there too, empty.
    const std::vector<std::string> gap(m_Languages.size());
    std::string file = TableLine("IDX", m_Languages);
    int next = 0;
    for (const auto& [row, entry] : rows) {
        // The map is sorted, so next only climbs. With rows 0 and 3 in use, the second entry
        // writes 1 and 2 from gap and then 3 with its texts.
        for (; next <= row; ++next)
            file += TableLine(std::to_string(next), next == row ? entry.texts : gap);
    }
    return file;
}

TextCatalog ReadTexts(const std::string& sourceFolder)
{
    TextCatalog catalog;
    for (const std::string& name : engine::ListFiles(sourceFolder + '/' + TextFolder)) {
        if (!name.ends_with(".csv"))
            continue;
        const std::string path = fmt::format("{}/{}", TextFolder, name);
        const auto text = engine::ReadFile(fmt::format("{}/{}", sourceFolder, path));
        if (!text)
            throw ContentError({path}, "cannot be read");
        catalog.Add(ParseCsv(*text, path), name.starts_with("system/"));
    }
    return catalog;
}

}  // namespace pack
