#pragma once

#include "game/server/NetworkMgr.h"

#include <nlohmann/json.hpp>

namespace game {

// What an operation wants sent, before the common fields are added and it is sealed.
struct NetworkMgr::Request {
    std::string_view endpoint;
    // A newer request of the same key replaces one that still waits. Without a key none is lost.
    std::string key;
    nlohmann::json members = nlohmann::json::object();
    Handler onFinished = nullptr;
};

}  // namespace game
