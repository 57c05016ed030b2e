#include "pack/Step.h"

namespace pack {

std::vector<Step> AllSteps()
{
    std::vector<Step> steps;

    // Settings, texts and tables

    // Interface

    // Sound

    // Figures

    // Scenery

    // Scenes and effects

    // Pictures staged from the above

    return steps;
}

}  // namespace pack
