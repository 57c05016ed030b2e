/*
 * Finds sheets by name, reading a CSV through the given reader on first use and keeping it in a
 * map, whose elements never move, so a returned reference stays good when further sheets are read.
 */
#include "pack/tables/Sources.h"

#include "pack/tables/Vocabulary.h"

namespace pack::tables {

const Sheet& Sources::operator[](const std::string& name)
{
    if (const auto found = m_Sheets.find(name); found != m_Sheets.end())
        return found->second;
    const std::string path = SourceFolder + '/' + name + ".csv";
    return m_Sheets.try_emplace(name, m_Read(path), path).first->second;
}

const Record& Sources::Follow(const Record& asker, std::string_view column, const std::string& name)
{
    return (*this)[name].Named(asker.Text(column), asker.Where());
}

int Sources::OptionalRow(const Record& asker, std::string_view column, const std::string& name)
{
    return asker.Has(column) ? Follow(asker, column, name).Position() : None;
}

}  // namespace pack::tables
