/*
 * Loads the tables of texts and forbidden words and answers lookups in the texts. ReadTexts turns
 * a file into rows with one text for each language in the settings, and LookUp picks the player's
 * language and notes a row that is absent or empty. GetText goes through the shared Texts
 * instance, which must exist by then. Format ends in FormatList.
 */
#include "game/core/text/Texts.h"

#include "engine/base/ContentError.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/core/Settings.h"
#include "game/core/text/TableFile.h"
#include "wire/StandIns.h"

namespace game {

namespace {

constexpr std::string_view SystemMsgPath = "CSV/SystemMsg.txt";
constexpr std::string_view WordPath = "CSV/Word.txt";
constexpr std::string_view KeyPath = "CSV/TextKeys.txt";

std::string ReadPackaged(std::string_view path)
{
    auto text = GetPlatform().package.Read(path);
    if (!text)
        throw ContentError({std::string(path)}, "is not in the package");
    return std::move(*text);
}

std::vector<std::vector<std::string>> ReadTexts(const TableFile& file)
{
    const size_t languages = GetSettings().languages.size();
    std::vector<std::vector<std::string>> table;
    file.ForEachRow([&](TableRow& read) {
        int idx = 0;
        // The index is read only to step past its column. A row is found by its place in the file,
        // so the lines have to stand in index order without gaps.
        read(idx);
        // Each language in the settings needs its column in each row, since reading a missing one
        // throws.
        for (std::string& text : table.emplace_back(languages)) {
            read(text);
            text = wire::WithoutStandIns(text);
        }
    });
    return table;
}

// Nothing for a row outside the table. A row that is not in use is there, but empty.
std::optional<std::string> LookUp(const std::vector<std::vector<std::string>>& table, int row, std::string_view kind)
{
    std::optional<std::string> text;
    if (row >= 0 && row < std::ssize(table)) {
        // From the store, which PrefsMgr keeps up to date, so that tools can read texts without the managers.
        const size_t language = GetPlatform().prefs.GetInt("Language", 0);
        // A stored language beyond the row's columns falls back to the first. A negative one
        // becomes a huge size_t and falls back too.
        text = table[row][language < table[row].size() ? language : 0];
    }
    if (!text || text->empty())
        Engine::Current().NoteMissing(Format("{0} {1}", kind, row));
    return text;
}

std::string UnknownLanguage(double row)
{
    return Format("Unknown Language : {0}", row);
}

}  // namespace

void Texts::LoadLanguage(const TableFile& file)
{
    m_LanguageTable = ReadTexts(file);
}

void Texts::LoadSystemMsg()
{
    // The keys are gathered in a local and stored only after the messages have been read too. If
    // either file throws, the old keys and the old messages both stay, still matching each other.
    decltype(m_Keys) keys;
    // TableFile only views the text. The temporary string it views lives until the end of the
    // whole statement, which covers the visit.
    TableFile{KeyPath, ReadPackaged(KeyPath)}.ForEachRow([&](TableRow& read) {
        std::string key;
        KeyTarget target;
        read(key, target.row, target.isSystem);
        keys.emplace(std::move(key), target);
    });
    m_SystemMsgTable = ReadTexts({SystemMsgPath, ReadPackaged(SystemMsgPath)});
    m_Keys = std::move(keys);
}

void Texts::LoadWord()
{
    const std::string file = ReadPackaged(WordPath);
    m_WordTable.clear();
    TableFile{WordPath, file}.ForEachRow([&](TableRow& read) {
        std::string word;
        read(word);
        m_WordTable.insert(std::move(word));
    });
}

std::string Texts::GetLanguage(TextId row) const
{
    auto text = LookUp(m_LanguageTable, static_cast<int>(row), "text");
    // A row outside the table gives the Unknown Language text, while an empty row gives an empty
    // string. GetSystemMsg gives an empty string for both.
    return text ? std::move(*text) : UnknownLanguage(static_cast<int>(row));
}

std::string Texts::GetSystemMsg(SystemTextId row) const
{
    return LookUp(m_SystemMsgTable, static_cast<int>(row), "system message").value_or("");
}

std::string Texts::GetLanguage(std::span<const double> numbers) const
{
    if (numbers.empty())
        return "Unknown Language";
    // Written as a negated range so that NaN, which fails both comparisons, is turned away before
    // the cast to int.
    if (!(numbers[0] >= 0 && numbers[0] < GetLanguageCnt()))
        return UnknownLanguage(numbers[0]);

    std::string text = GetLanguage(TextId{static_cast<int>(numbers[0])});
    switch (numbers.size()) {
    // The second number is itself a row: {5, 8} fills text 5 with text 8. The inner call gets a
    // single number, so the recursion ends there.
    case 2: return Format(text, GetLanguage(numbers.subspan(1)));
    case 3: return Format(text, numbers[1], numbers[2]);
    case 4: return Format(text, numbers[1], numbers[2], numbers[3]);
    // A single number, or more than four, returns the text with its placeholders unfilled.
    default: return text;
    }
}

std::optional<std::string> Texts::Find(std::string_view key) const
{
    const auto found = m_Keys.find(key);
    if (found == m_Keys.end())
        return std::nullopt;
    const auto [row, isSystem] = found->second;
    if (isSystem)
        return GetSystemMsg(SystemTextId{row});
    // Tested here so that a key asked for before the language table arrives gives an empty text.
    // GetLanguage would note the row as missing and return the Unknown Language text.
    return m_LanguageTable.empty() ? "" : GetLanguage(TextId{row});
}

std::string GetText(TextId text)
{
    return Texts::Instance()->GetLanguage(text);
}

std::string GetText(SystemTextId text)
{
    return Texts::Instance()->GetSystemMsg(text);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    auto text = FormatComposite(pattern, args);
    return text ? std::move(*text) : std::string(pattern);
}

}  // namespace game
