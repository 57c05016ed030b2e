/*
 * Looks up texts and composes new ones language by language. Get, Name, Info, Fill and Join only
 * build phrases; a composed one enters the catalogue when it is given to Row, which returns the
 * number that tables store.
 */
#include "pack/tables/Wording.h"

#include "engine/base/Composite.h"
#include "pack/Sheet.h"
#include "pack/text/TextCatalog.h"

#include <fmt/core.h>

namespace pack::tables {

bool Wording::Has(std::string_view key) const
{
    return m_Catalog.Find(key) != nullptr;
}

Phrase Wording::Get(std::string_view key, const engine::SourceLine& where) const
{
    const TextEntry* entry = m_Catalog.Find(key);
    if (!entry)
        throw engine::ContentError(where, fmt::format("the text \"{}\" is missing", key));
    return entry->texts;
}

Phrase Wording::Name(std::string_view prefix, const Record& record, std::string_view column) const
{
    return Get(fmt::format("{}{}Name", prefix, record.Text(column)), record.Where());
}

Phrase Wording::Info(std::string_view prefix, const Record& record, std::string_view column) const
{
    return Get(fmt::format("{}{}Info", prefix, record.Text(column)), record.Where());
}

Phrase Wording::Fill(std::string_view pattern, std::initializer_list<Phrase> values) const
{
    const engine::SourceLine where{TextFolder + "/tables/phrases.csv"};
    Phrase phrase = Get(pattern, where);
    for (size_t language = 0; language < phrase.texts.size(); ++language) {
        std::vector<engine::FormatArg> args;
        // A value with one text serves every language; any other needs a text for each language of
        // the pattern.
        for (const Phrase& value : values)
            args.emplace_back(std::string_view(value.texts[value.texts.size() == 1 ? 0 : language]));
        const auto filled = engine::FormatComposite(phrase.texts[language], args);
        if (!filled)
            throw engine::ContentError(where, fmt::format("{} is given only {} values", pattern, args.size()));
        phrase.texts[language] = *filled;
    }
    return phrase;
}

// Links from the left: with the pattern "{0}, {1}", the phrases a, b and c become "a, b" and then
// "a, b, c".
Phrase Wording::Join(const std::vector<Phrase>& phrases, std::string_view pattern) const
{
    Phrase joined = phrases.at(0);
    for (size_t next = 1; next < phrases.size(); ++next)
        joined = Fill(pattern, {joined, phrases[next]});
    return joined;
}

int Wording::Row(const Phrase& phrase)
{
    // The index is filled on the first call. Where entries share the same words, emplace keeps the
    // first one's row. System entries are left out, so their rows are never handed out.
    if (m_Rows.empty()) {
        for (const auto& [key, entry] : m_Catalog.Entries()) {
            if (!entry.system)
                m_Rows.emplace(entry.texts, entry.row);
        }
    }
    const auto [row, isNew] = m_Rows.emplace(phrase.texts, 0);
    if (isNew)
        row->second = m_Catalog.Append(phrase.texts);
    return row->second;
}

}  // namespace pack::tables
