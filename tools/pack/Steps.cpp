#include "pack/Step.h"

#include "pack/sound/SoundStep.h"

namespace pack {

std::vector<Step> AllSteps()
{
    std::vector<Step> steps;

    // Settings, texts and tables

    // Interface

    // Sound
    steps.push_back(SoundStep());

    // Figures

    // Scenery

    // Scenes and effects

    // Pictures staged from the above

    return steps;
}

}  // namespace pack
