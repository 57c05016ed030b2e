#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace backend {

using Json = nlohmann::json;

// Both throw std::runtime_error naming the file, also for whatever the reader throws.
std::string ReadFile(const std::string& path);
void ReadJsonFile(const std::string& path, const std::function<void(const Json&)>& reader);

}  // namespace backend
