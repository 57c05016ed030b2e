#pragma once

#include "game/tables/Table.h"

namespace game {

// What a store row's price names when it is not an item.
namespace PriceId {
inline constexpr int Money = -1;
inline constexpr int Video = -2;
}  // namespace PriceId

// The columns that the normal and the daily store have in common. Only the first of the two prices is charged.
struct StoreOffer : NamedRecord {
    int vip = 0;
    int priceIDX = PriceId::Money;
    std::array<float, 2> priceValue{};
    int discountPercent = 0;
    int packageID = -1;
    std::string productID;
    int textureIDX = -1;
    TextId buyText = TextId::None;

    void Terms(auto& read) { read(vip, priceIDX, priceValue, discountPercent, packageID, productID); }
};

}  // namespace game
