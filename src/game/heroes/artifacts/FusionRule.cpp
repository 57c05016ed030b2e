/*
 * Supplies the two fusion rules as tables of plain functions, so a caller can run either without
 * knowing which it holds. Each rule first gives a chance for the five materials, then a yield from
 * the first material and the outcome. Nothing here rolls the dice or changes what the player owns.
 * The functions keep no state and read grades, base chances and results from the tables.
 */
#include "game/heroes/artifacts/FusionRule.h"

#include "game/tables/CSVMgr.h"
#include "text/artifacts.h"

#include <algorithm>
#include <span>

namespace game {

namespace {

constexpr int HighestAwakening = 5;

// Each awakened material adds the square of its step.
float WithMaterials(float chance, std::span<const OwnedArtifact> materials)
{
    for (const OwnedArtifact& material : materials)
        chance += static_cast<float>(material.awaken * material.awaken);
    // A sum above 100 still comes out as certain: a base of 90 with materials awakened 3 and 2
    // adds 9 and 4 and gives 100, not 103.
    return std::clamp(chance, 0.0f, float{CertainChance});
}

int GradeOf(const OwnedArtifact& artifact)
{
    return Tables().GetArtifactGrade(artifact.type);
}

// The first material is the one improved. Its own awakening picks the base chance, so only the
// other four add a bonus.
std::optional<float> AwakenChance(const Materials& materials)
{
    const OwnedArtifact& first = materials.front();
    if (first.awaken >= HighestAwakening)
        return std::nullopt;
    return WithMaterials(Tables().GetAwaken_Porbability(GradeOf(first), first.awaken), std::span(materials).subspan(1));
}

OwnedArtifact AwakenYield(const OwnedArtifact& first, bool success)
{
    return {.type = first.type, .awaken = first.awaken + (success ? 1 : 0)};
}

// All five materials add to the chance here, the first included. A base of 0 stays 0, so awakened
// materials can't make such a grade succeed.
std::optional<float> ComposeChance(const Materials& materials)
{
    const float chance = Tables().GetGrade_Porbability(GradeOf(materials.front()));
    return chance == 0 ? 0 : WithMaterials(chance, materials);
}

OwnedArtifact ComposeYield(const OwnedArtifact& first, bool success)
{
    // A failure yields an artifact of the same grade, a success one of the next, held at the top
    // grade.
    return {.type = Tables().GetUpgrade_ResultID(std::min(GradeOf(first) + (success ? 1 : 0), ArtifactGrades - 1))};
}

}  // namespace

const FusionRule AwakenRule{.chanceOf = AwakenChance,
                            .yieldOf = AwakenYield,
                            .keepsFirst = true,
                            .confirmAwakened = Text::AwakenWithAwakened,
                            .confirm = Text::ConfirmAwakenArtifact,
                            .confirmWithScroll = Text::ConfirmAwakenWithScroll,
                            .succeeded = Text::AwakenSucceeded,
                            .failed = Text::AwakenFailed};

const FusionRule ComposeRule{.chanceOf = ComposeChance,
                             .yieldOf = ComposeYield,
                             .keepsFirst = false,
                             .confirmAwakened = Text::ComposeWithAwakened,
                             .confirm = Text::ConfirmCompose,
                             .confirmWithScroll = Text::ConfirmComposeWithScroll,
                             .succeeded = Text::ComposeSucceeded,
                             .failed = Text::ComposeFailed};

}  // namespace game
