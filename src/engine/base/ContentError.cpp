/*
 * Words a fault so that it names the file, and also the line if that is above 0.
 */
#include "engine/base/ContentError.h"

#include <fmt/core.h>

namespace engine {

ContentError::ContentError(const SourceLine& where, std::string_view reason)
    : std::runtime_error(where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, reason)
                                        : fmt::format("{}: {}", where.file, reason))
{}

}  // namespace engine
