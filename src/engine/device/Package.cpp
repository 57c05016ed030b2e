/*
 * Indexes the folder once, by lower-case path, so that lookups ignore case and still give the real
 * spelling.
 */
#include "engine/device/Package.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace engine {

Package::Package(std::string folder) : m_Folder(std::move(folder))
{
    // If two paths differ only in case, emplace keeps the first one listed.
    for (const std::string& path : ListFiles(m_Folder))
        m_Paths.emplace(ToLower(path), path);
}

bool Package::Contains(std::string_view path) const
{
    return m_Paths.contains(ToLower(path));
}

std::optional<std::string> Package::Read(std::string_view path) const
{
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Package::Locate(std::string_view path) const
{
    const auto found = m_Paths.find(ToLower(path));
    if (found == m_Paths.end())
        return std::nullopt;
    return m_Folder + '/' + found->second;
}

std::vector<std::string> Package::List(std::string_view prefix) const
{
    const std::string key = ToLower(prefix);
    std::vector<std::string> paths;
    // Keys with the same prefix lie side by side in the sorted map, so the walk starts at the
    // first and stops after the last. An empty prefix lists everything.
    for (auto entry = m_Paths.lower_bound(key); entry != m_Paths.end() && entry->first.starts_with(key); ++entry)
        paths.push_back(entry->second);
    return paths;
}

}  // namespace engine
