#pragma once

namespace pack {

// The share of "Attack" after which the blow lands. The clips and the Hero table are both made from it.
constexpr float AttackHitDelay = 0.45F;

}  // namespace pack
