#pragma once

#include "game/core/Reward.h"

#include <string>

namespace game {

// How a reward is shown: a sprite or a portrait, and its amount in words.
struct RewardPicture {
    std::string sprite = "Empty";
    std::string portrait;  // a texture's path, for a hero
    std::string amount;
};

RewardPicture PictureOf(const Reward& reward);

}  // namespace game
