#pragma once

#include "engine/base/ContentError.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace pack {
class Record;
class TextCatalog;
}  // namespace pack

namespace pack::tables {

// Some words in every language. A single entry, such as a number, serves all languages.
struct Phrase {
    Phrase(std::vector<std::string> perLanguage) : texts(std::move(perLanguage)) {}
    Phrase(std::string everywhere) : texts{std::move(everywhere)} {}
    Phrase(int number) : texts{std::to_string(number)} {}

    std::vector<std::string> texts;
};

// Finds the texts of a sheet's rows, and composes those that quote its numbers, so that no description can go stale.
// A row with the key Pip and the prefix Hero has the texts HeroPipName and HeroPipInfo.
class Wording {
public:
    explicit Wording(TextCatalog& catalog) : m_Catalog(catalog) {}

    bool Has(std::string_view key) const;
    Phrase Get(std::string_view key, const engine::SourceLine& where) const;
    Phrase Name(std::string_view prefix, const Record& record, std::string_view column = "key") const;
    Phrase Info(std::string_view prefix, const Record& record, std::string_view column = "key") const;

    // Fills in one of the patterns of phrases.csv.
    Phrase Fill(std::string_view pattern, std::initializer_list<Phrase> values = {}) const;

    // Links one or more phrases by a pattern of two placeholders.
    Phrase Join(const std::vector<Phrase>& phrases, std::string_view pattern = "PhraseList") const;

    // The phrase's row of the language table, which is appended if no row has these words yet.
    int Row(const Phrase& phrase);

private:
    TextCatalog& m_Catalog;
    std::map<std::vector<std::string>, int> m_Rows;
};

}  // namespace pack::tables
