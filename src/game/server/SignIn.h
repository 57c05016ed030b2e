#pragma once

#include "engine/runtime/Component.h"

// The ways to name the account that the game logs in with. Each stores its choice in the preferences,
// where the next login reads it.
namespace game::SignIn {

// The stored login type until the player has chosen.
inline constexpr std::string_view NoType = "None";

void AsGuest();

// These ask their service under the waiting popup, and call back only if the player signed in.
void WithGamesService(engine::Callback signedIn);
void WithSocialNetwork(engine::Callback signedIn);

void Forget();

// The sprite that stands for this build's games service.
std::string_view GamesServiceIcon();

}  // namespace game::SignIn
