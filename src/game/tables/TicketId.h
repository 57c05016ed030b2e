#pragma once

// The rows of the ChargedItem table that the rules know by their place. Store rows may name further ones.
namespace game::TicketId {

inline constexpr int Colosseum = 0;
inline constexpr int OpponentRefresh = 1;
inline constexpr int Raid = 2;
inline constexpr int SecretStoreChange = 3;
inline constexpr int EventStage = 4;
inline constexpr int Expedition = 5;

}  // namespace game::TicketId
