#pragma once

#include "engine/base/ContentError.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

using engine::ContentError;
using engine::SourceLine;

// What a step works with: the repository to read and the package to write. It remembers what the step
// wrote, so that the packer can remove what the step no longer makes. Safe to use from several threads.
class Context {
public:
    Context(std::string sourceFolder, std::string packageFolder);

    // Paths from the repository's root, such as "content/text/common.csv".
    std::string Read(const std::string& path) const;
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

    // Paths from the package's root, such as "Sounds/FX0.wav".
    void Write(const std::string& path, std::string_view bytes);
    bool IsPacked(const std::string& path) const;

    const std::string& SourceFolder() const { return m_SourceFolder; }
    const std::string& PackageFolder() const { return m_PackageFolder; }
    const std::set<std::string>& Written() const { return m_Written; }

private:
    std::string m_SourceFolder;
    std::string m_PackageFolder;
    std::set<std::string> m_Written;
    std::mutex m_Mutex;
};

// Runs job(0) to job(count - 1) on all cores, and passes on the first exception.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace pack
