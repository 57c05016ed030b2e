#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {

// Gives the bytes of a file, or nothing if there is none.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

}  // namespace engine::ui
