#pragma once

#include <string_view>

// What the close-up camera sees. Everything else of a battle is on the default layer.
namespace game::Layer {

inline constexpr std::string_view Caster = "Character";
inline constexpr std::string_view Scenery = "InGame";

}  // namespace game::Layer
