#pragma once

#include "engine/base/Composite.h"
#include "game/core/SingleTon.h"
#include "game/core/text/TextId.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TableFile;

// Every text that the game shows, in every language: the downloaded language table, and the packaged system
// messages and forbidden words. A lookup answers in the language that the player has chosen, and one that
// finds nothing is noted in the engine's list of what is missing. Most code needs only GetText and Format.
class Texts : public SingleTon<Texts> {
public:
    // These throw engine::ContentError for a file that cannot be read, and then change nothing.
    void LoadLanguage(const TableFile& file);
    void LoadSystemMsg();
    void LoadWord();

    // 0 until the first load, which is how screens tell whether the tables are in.
    int GetLanguageCnt() const { return static_cast<int>(m_LanguageTable.size()); }
    int GetSystemMsgCnt() const { return static_cast<int>(m_SystemMsgTable.size()); }

    std::string GetLanguage(TextId row) const;
    std::string GetSystemMsg(SystemTextId row) const;

    // A row and what fills it: one more number is another text's row, two or three are plain numbers.
    std::string GetLanguage(std::span<const double> numbers) const;

    // The text that a layout names. Nothing for an unknown key; empty while its table has yet to arrive.
    std::optional<std::string> Find(std::string_view key) const;

    // Whether a player may take this name.
    bool CheckWord(std::string_view word) const { return !m_WordTable.contains(word); }

private:
    using TextTable = std::vector<std::vector<std::string>>;  // by row, then by language

    struct KeyTarget {
        int row = 0;
        int isSystem = 0;
    };

    TextTable m_LanguageTable;
    TextTable m_SystemMsgTable;
    std::set<std::string, std::less<>> m_WordTable;
    std::map<std::string, KeyTarget, std::less<>> m_Keys;
};

std::string GetText(TextId text);
std::string GetText(SystemTextId text);

// Fills the placeholders that engine/base/Composite.h describes; a pattern that cannot be filled is returned
// as it stands.
std::string FormatList(std::string_view pattern, std::span<const engine::FormatArg> args);

// A text's row counts as that text, both as the pattern and as an argument.
template <class Value>
decltype(auto) ResolveText(const Value& value)
{
    if constexpr (std::same_as<Value, TextId> || std::same_as<Value, SystemTextId>)
        return GetText(value);
    else
        return value;
}

std::string Format(const auto& pattern, const auto&... args)
{
    const std::array<engine::FormatArg, sizeof...(args)> list{engine::FormatArg(ResolveText(args))...};
    return FormatList(ResolveText(pattern), list);
}

}  // namespace game
