#pragma once

#include "backend/Calendar.h"
#include "backend/Config.h"
#include "backend/Content.h"
#include "backend/Fields.h"
#include "backend/store/Database.h"

namespace backend {

class Dice;

struct Account {
    std::int64_t id = 0;
    int channel = 0;
};

// Ends a request with no change, telling the game why its sender is not served.
struct TurnedAway {
    std::string_view user;  // the reply's "User"; none when the rest of the reply's check says why
};

// One request to a game endpoint, inside its transaction: all that the endpoint may read and write.
struct Call {
    Transaction& db;
    const Content& content;
    const Config& config;
    Dice& dice;
    double now;
    Fields fields;
    Json& reply;      // becomes the reply's "Data"
    Account account;  // locked until the transaction ends

    [[nodiscard]] Day Today() const { return Day::At(now); }
    [[nodiscard]] std::int64_t Season() const { return Today().Week(); }
};

}  // namespace backend
