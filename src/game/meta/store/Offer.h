#pragma once

#include "game/tables/stores/StoreOffer.h"

namespace game {

// What a row of the normal or the daily store sells, and on which terms. -1 stands for none.
struct Offer {
    int package = -1;
    std::string productID;
    int priceIDX = PriceId::Money;
    float priceValue = 0;
    int resetItem = -1;    // the counter that limits its purchases
    int chargedItem = -1;  // the ticket that is its stock
    int dailyCount = -1;   // the days on which it is delivered
    TextId buyText = TextId::None;
};

// Has the player pay in the way that the offer asks for, and then delivers it.
void Buy(const Offer& offer);
// Counts the purchase against the offer's limit and stock, says thank you and gives the package.
void Deliver(const Offer& offer);

}  // namespace game
