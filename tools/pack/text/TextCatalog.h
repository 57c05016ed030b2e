#pragma once

#include "engine/base/ContentError.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Csv;

inline const std::string TextFolder = "content/text";

struct TextEntry {
    std::string key;
    int row = 0;
    bool system = false;             // a packaged system message, whose rows are numbered apart
    std::vector<std::string> texts;  // one a language, as written
    engine::SourceLine where;
};

// Every text of the game, in every language. It refuses a text that would go wrong at run time, and writes
// the two tables through which the game looks texts up by row.
class TextCatalog {
public:
    // Adds the rows of one file, whose columns are key, row and then the languages.
    void Add(const Csv& csv, bool system);

    // Gives a text made by the packer a row after all others, and returns that row.
    int Append(std::vector<std::string> texts);

    const TextEntry* Find(std::string_view key) const;

    // The language-table row of a key that must exist; `where` is the place that names it.
    int RowOf(std::string_view key, const engine::SourceLine& where) const;

    const std::vector<std::string>& Languages() const { return m_Languages; }
    const std::map<std::string, TextEntry, std::less<>>& Entries() const { return m_Entries; }

    std::string LanguageFile() const { return TableFile(m_LanguageRows); }
    std::string SystemMessageFile() const { return TableFile(m_SystemRows); }

    // For layouts, which name their texts by key: each key's row, and whether it is a system message.
    std::string KeyFile() const;

private:
    using Rows = std::map<int, TextEntry>;

    void Add(const TextEntry& entry);
    std::string TableFile(const Rows& rows) const;

    std::vector<std::string> m_Languages;
    std::map<std::string, TextEntry, std::less<>> m_Entries;
    Rows m_LanguageRows;
    Rows m_SystemRows;
};

// Reads every CSV file below content/text; those in its folder `system` hold the system messages.
TextCatalog ReadTexts(const std::string& sourceFolder);

}  // namespace pack
