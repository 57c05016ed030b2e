#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);

// Replaces a file in one step, making its folders first: a reader, or the next launch after a crash,
// finds either the old content or the new.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The files anywhere below a folder, relative to it and sorted; none if there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

// The package that was built with the running program: `package` beside its `bin` folder.
std::string PackageFolder();

}  // namespace engine
