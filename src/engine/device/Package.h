#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The read-only resources that ship with the game, found by path without regard to case.
class Package {
public:
    explicit Package(std::string folder);

    bool Contains(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;

    // Where the resource lies on disk, for libraries that open files themselves.
    std::optional<std::string> Locate(std::string_view path) const;

    // The resources whose path starts with `prefix`, sorted.
    std::vector<std::string> List(std::string_view prefix) const;

private:
    std::string m_Folder;
    std::map<std::string, std::string> m_Paths;  // by their lower-case form
};

}  // namespace engine
