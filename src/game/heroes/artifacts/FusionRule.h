#pragma once

#include "game/core/text/TextId.h"
#include "game/player/PlayerState.h"

#include <optional>

namespace game {

inline constexpr int FusionSlots = 5;
inline constexpr int CertainChance = 100;  // in percent
using Materials = std::array<OwnedArtifact, FusionSlots>;

// How five artifacts of one grade become one. Awakening and composing differ only in this.
struct FusionRule {
    // In percent; nothing if these cannot be fused at all.
    std::optional<float> (*chanceOf)(const Materials& materials);
    // The type and awakening of what comes out. An awakening of 0 stands for the type's own.
    OwnedArtifact (*yieldOf)(const OwnedArtifact& first, bool success);

    // Whether the first material is the one that is improved, and comes back unchanged after a failure.
    // Otherwise the player gets a new artifact either way, and a failure has no effect to wait for.
    bool keepsFirst;

    TextId confirmAwakened;
    TextId confirm;
    TextId confirmWithScroll;
    TextId succeeded;
    TextId failed;
};

extern const FusionRule AwakenRule;
extern const FusionRule ComposeRule;

}  // namespace game
