#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

// Where the running game stands: what the command `state` prints.
nlohmann::json DescribeState();

}  // namespace playtest
