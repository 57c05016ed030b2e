/*
 * Holds the scene names as compile-time constants, so that a misspelt scene fails to build where a
 * misspelt string would not.
 */
#pragma once

#include <string_view>

namespace game::SceneName {

// The one constant whose text differs from its own name.
inline constexpr std::string_view First = "Ready";
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view Prologue = "Prologue";
inline constexpr std::string_view Stage = "Stage";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Colosseum = "Colosseum";
inline constexpr std::string_view Dungeon = "Dungeon";
inline constexpr std::string_view Raid = "Raid";
inline constexpr std::string_view Tower = "Tower";
inline constexpr std::string_view Event = "Event";
inline constexpr std::string_view Temple = "Temple";

}  // namespace game::SceneName
