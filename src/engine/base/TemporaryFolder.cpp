/*
 * Makes a uniquely named folder in the system's temporary place, and throws if it cannot.
 */
#include "engine/base/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "evermarch-XXXXXX")
{
    // mkdtemp writes the chosen name into m_Path itself.
    if (!mkdtemp(m_Path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_Path, error);
}

}  // namespace engine
