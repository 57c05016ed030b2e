/*
 * Maps names to paths in one folder and passes reads and writes on to the shared file helpers.
 */
#include "engine/device/FileStore.h"

#include "engine/base/Files.h"

#include <filesystem>

namespace engine {

bool FileStore::Exists(std::string_view name) const
{
    // The error code keeps a failed lookup from throwing; it counts as not existing.
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(name), error);
}

std::optional<std::string> FileStore::Read(std::string_view name) const
{
    return ReadFile(PathOf(name));
}

bool FileStore::Write(std::string_view name, std::string_view bytes)
{
    return WriteFileAtomically(PathOf(name), bytes);
}

void FileStore::Remove(std::string_view name)
{
    // Neither a missing file nor a failed removal is reported.
    std::error_code error;
    std::filesystem::remove(PathOf(name), error);
}

std::string FileStore::PathOf(std::string_view name) const
{
    return std::filesystem::path(m_Folder) / name;
}

std::string FileStore::AddressOf(std::string_view name) const
{
    // The absolute path starts with the third slash. HttpClient::Get cuts the prefix off again and
    // uses the rest undecoded.
    return "file://" + std::filesystem::absolute(PathOf(name)).string();
}

}  // namespace engine
