/*
 * Reads, replaces and lists files, and finds the package from the place of the running program.
 * Reading and writing report failure through their results.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured makes the read fall short, which counts as
    // failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    // The error is not looked at: if the folder is still missing, the draft cannot be opened, and
    // that is noticed below.
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check that follows covers the last bytes
    // too.
    file.close();
    if (file) {
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

std::vector<std::string> ListFiles(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // The file system lists entries in no particular order.
    std::ranges::sort(files);
    return files;
}

std::string PackageFolder()
{
    // For a program at a/bin/program this gives a/package.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

}  // namespace engine
