#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

// A body of type application/x-www-form-urlencoded with one field.
std::string EncodeForm(std::string_view name, std::string_view value);

// The first field of that name; empty when there is none or it holds a broken escape.
std::optional<std::string> FormField(std::string_view body, std::string_view name);

}  // namespace wire
