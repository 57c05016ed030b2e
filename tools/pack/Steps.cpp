#include "pack/Step.h"
#include "pack/figures/FigureSteps.h"

#include "pack/layouts/LayoutSteps.h"
#include "pack/pictures/PictureStep.h"
#include "pack/prefabs/PrefabStep.h"
#include "pack/scenery/SceneryStep.h"
#include "pack/server/ServerStep.h"
#include "pack/settings/SettingsStep.h"
#include "pack/sound/SoundStep.h"
#include "pack/sprites/SpriteSteps.h"
#include "pack/tables/TableStep.h"
#include "pack/text/TextStep.h"

namespace pack {

std::vector<Step> AllSteps()
{
    std::vector<Step> steps;

    // Settings, texts and tables
    steps.push_back(SettingsStep());
    steps.push_back(TextStep());
    steps.push_back(TableStep());
    steps.push_back(ServerStep());

    // Sound
    steps.push_back(SoundStep());

    // Figures
    steps.push_back(FigureStep());
    steps.push_back(PortraitStep());

    // Scenery
    steps.push_back(SceneryStep());

    // Scenes and effects
    steps.push_back(PrefabStep());

    // Pictures staged from the above
    steps.push_back(PictureStep());

    // Interface, whose sprites may frame portraits and pictures
    steps.push_back(FontStep());
    steps.push_back(SpriteStep());
    steps.push_back(TextureStep());
    steps.push_back(SkillPictureStep());
    steps.push_back(LayoutStep());

    steps.push_back(ResourceCheckStep());
    return steps;
}

}  // namespace pack
