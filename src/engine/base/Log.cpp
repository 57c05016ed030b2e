/*
 * Prints warnings, each under the same prefix, to standard error.
 */
#include "engine/base/Log.h"

#include <fmt/core.h>

namespace engine {

void LogWarning(std::string_view message)
{
    fmt::print(stderr, "warning: {}\n", message);
}

}  // namespace engine
