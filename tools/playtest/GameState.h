#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace playtest {

// The key of the tutorial script that is running; empty if none is.
std::string_view RunningTutorial();

// Where the running game stands: what the command `state` prints.
nlohmann::json DescribeState();

}  // namespace playtest
