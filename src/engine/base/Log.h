#pragma once

#include <string_view>

namespace engine {

// Writes one line to the standard error stream: something went wrong, and the program goes on.
void LogWarning(std::string_view message);

}  // namespace engine
