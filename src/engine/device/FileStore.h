#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The files that the game keeps in its data folder. A write replaces a file whole or not at all.
class FileStore {
public:
    explicit FileStore(std::string folder) : m_Folder(std::move(folder)) {}

    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    [[nodiscard]] bool Write(std::string_view name, std::string_view bytes);
    void Remove(std::string_view name);

    std::string PathOf(std::string_view name) const;

    // The "file:///" address under which the HTTP client reads the file.
    std::string AddressOf(std::string_view name) const;

private:
    std::string m_Folder;
};

}  // namespace engine
