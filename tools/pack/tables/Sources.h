#pragma once

#include "pack/Sheet.h"

#include <functional>
#include <map>

namespace pack::tables {

inline const std::string SourceFolder = "content/tables";
inline const std::string NewAccountFile = "content/server/NewAccount.xml";

// Gives the text of a file named from the repository's root.
using FileReader = std::function<std::string(const std::string& path)>;

// The designer's sheets, each read when it is first asked for.
class Sources {
public:
    explicit Sources(FileReader read) : m_Read(std::move(read)) {}

    const Sheet& operator[](const std::string& name);

    // The row of the sheet `name` whose key stands in a column of `asker`.
    const Record& Follow(const Record& asker, std::string_view column, const std::string& name);

    // The position of that row, or -1 if the column is empty.
    int OptionalRow(const Record& asker, std::string_view column, const std::string& name);

    std::string Read(const std::string& path) const { return m_Read(path); }

private:
    FileReader m_Read;
    std::map<std::string, Sheet> m_Sheets;
};

}  // namespace pack::tables
