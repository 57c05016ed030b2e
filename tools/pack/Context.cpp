/*
 * Gives a pack step its file access, with paths relative to the source or package folder, and
 * turns failed reads and writes into ContentError. ParallelFor spreads a step's jobs over threads,
 * which may share one Context.
 */
#include "pack/Context.h"

#include "engine/base/Files.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace pack {

Context::Context(std::string sourceFolder, std::string packageFolder)
    : m_SourceFolder(std::move(sourceFolder)), m_PackageFolder(std::move(packageFolder))
{}

std::string Context::Read(const std::string& path) const
{
    auto bytes = engine::ReadFile(m_SourceFolder + '/' + path);
    if (!bytes)
        throw ContentError({path}, "cannot be read");
    return std::move(*bytes);
}

std::vector<std::string> Context::List(const std::string& folder, std::string_view extension) const
{
    std::vector<std::string> paths;
    for (const std::string& file : engine::ListFiles(m_SourceFolder + '/' + folder)) {
        if (file.ends_with(extension))
            paths.push_back(folder + '/' + file);
    }
    return paths;
}

// The path is noted after the file is in place, so a failed write is not listed. The lock covers
// just the set, which lets threads write their files side by side.
void Context::Write(const std::string& path, std::string_view bytes)
{
    if (!engine::WriteFileAtomically(m_PackageFolder + '/' + path, bytes))
        throw ContentError({m_PackageFolder + '/' + path}, "cannot be written");
    const std::scoped_lock lock(m_Mutex);
    m_Written.insert(path);
}

bool Context::IsPacked(const std::string& path) const
{
    return std::filesystem::exists(m_PackageFolder + '/' + path);
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++)
            job(index);
    };

    std::vector<std::future<void>> workers;
    // Starts at 1 because the calling thread works too: 3 jobs on 8 cores make 2 extra threads. If
    // the core count is unknown and reported as 0, the caller does everything.
    for (size_t core = 1; core < std::min<size_t>(count, std::thread::hardware_concurrency()); ++core)
        workers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& worker : workers)
        worker.get();
}

}  // namespace pack
