#pragma once

#include <string>
#include <string_view>

// A table field can hold neither a comma nor a line break, and sentences need both. In a text table a comma
// travels as the private character U+E000 and a line break as the two characters "\n".
namespace wire {

std::string WithStandIns(std::string_view text);
std::string WithoutStandIns(std::string_view field);

}  // namespace wire
