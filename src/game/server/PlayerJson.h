#pragma once

#include <string>

namespace game {

class PlayerMgr;

// What the server keeps of a player state, as the text of a JSON object under the login reply's
// keys. Rows that hold nothing are left out and lists are in a fixed order, so that two equal
// states give the same text. Only "Resource" lists every item: its positions are the item rows.
std::string PlayerJson(const PlayerMgr& player);

}  // namespace game
