#pragma once

#include "engine/runtime/Component.h"
#include "game/core/text/TextId.h"

// The ways to name the account that the game logs in with. Each stores its choice in the preferences,
// where the next login reads it.
namespace game::SignIn {

void AsGuest();

// These ask their service under the waiting popup, and call back only if the player signed in.
void WithGamesService(engine::Callback signedIn);
void WithSocialNetwork(engine::Callback signedIn);

void Forget();
bool IsGuest();

bool UsesGameCenter();
// The sprite and the name of this build's games service.
std::string_view GamesServiceIcon();
SystemTextId GamesServiceName();

}  // namespace game::SignIn
