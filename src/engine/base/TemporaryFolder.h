#pragma once

#include <string>

namespace engine {

// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace engine
