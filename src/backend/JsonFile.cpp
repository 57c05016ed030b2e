#include "backend/JsonFile.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace backend {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void ReadJsonFile(const std::string& path, const std::function<void(const Json&)>& reader)
{
    const std::string text = ReadFile(path);
    try {
        reader(Json::parse(text));
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the file, and these files hold pass phrases and coupon codes.
        throw std::runtime_error(fmt::format("{}: not JSON at byte {}", path, error.byte));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace backend
