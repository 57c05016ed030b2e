#pragma once

// The rows of the item table that the rules know by their place.
namespace game::ItemId {

// Diamonds lie in two balances that count as one; the second is spent first.
inline constexpr int FreeDiamond = 0;
inline constexpr int Diamond = 1;
inline constexpr int Gold = 2;
inline constexpr int Stone = 3;      // earned by rebirth
inline constexpr int StarToken = 7;  // the secret store's currency
inline constexpr int QuickBossTicket = 8;
inline constexpr int Scroll = 10;
inline constexpr int RelicKey = 11;
inline constexpr int Offering = 13;  // given to the temples

constexpr bool IsDiamonds(int item)
{
    return item == FreeDiamond || item == Diamond;
}

}  // namespace game::ItemId
