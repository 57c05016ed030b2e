#include "game/battle/units/Aura.h"

#include "engine/scene/ParticleSystem.h"

#include <array>

namespace game {

namespace {

// The colours of a model's particle systems, for the awakenings from 1 on: green, blue, violet and gold.
constexpr std::array<std::array<unsigned, 5>, 4> AwakenColors{{
    {0xa7ffa7, 0x00aa00, 0x00ff00, 0x83ff83, 0xffffff},
    {0xb4b4ff, 0x0000ff, 0xa6a600, 0xc5c583, 0xffffff},
    {0xffbaf7, 0x7200ff, 0xe84aea, 0xff80fb, 0xffffff},
    {0xffecba, 0xffcf00, 0xffd96b, 0xffe49e, 0xffffff},
}};

}  // namespace

void ShowAwakening(Node& model, int awaken)
{
    const bool hasOwnColors = awaken > 0 && awaken <= std::ssize(AwakenColors);
    const auto& colors = hasOwnColors ? AwakenColors.at(awaken - 1) : AwakenColors.back();
    size_t count = 0;
    for (ParticleSystem* particles : model.GetAllInChildren<ParticleSystem>()) {
        particles->GetNode().SetActive(awaken != 0);
        particles->SetStartColor(Rgb(colors.at(count++ % colors.size())));
    }
}

}  // namespace game
