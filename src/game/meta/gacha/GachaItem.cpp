/*
 * Dresses one card of the reveal from a draw's result. LookOf picks a CardLook by the type of the
 * prize, as plain data, and SetScreen writes it to the widgets. SetScreen also keeps the result,
 * which the reveal reads back to decide whether a summoning comes first.
 */
#include "game/meta/gacha/GachaItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/ResourceMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

// The layout's three lights, brightest first.
enum class Light { None = -1, Grand, Fine, Plain };

// The defaults stand for what a prize does not use. SetScreen writes all four fields, so a card
// used again keeps nothing of the draw before.
struct CardLook {
    std::string frame = "Empty";
    Light light = Light::None;
    int face = -1;
    std::string artifact = "Empty";
};

CardLook LookOfShards(int item)
{
    return {.frame = "Gacha_Silver_02", .light = Light::Plain, .face = Tables().GetAwakenItemToHeroIDX(item)};
}

CardLook LookOfHero(int hero)
{
    constexpr std::array Frames{"Gacha_Silver_01", "Gacha_Gold_01", "Gacha_Platinum_01"};
    constexpr std::array Lights{Light::Plain, Light::Fine, Light::Grand};

    CardLook look{.face = hero};
    // A rarity outside the arrays keeps the empty frame and no light. Rarity 2 gives the platinum
    // frame and the grand light.
    if (const int rarity = Tables().GetAwaken(hero); rarity >= 0 && rarity < std::ssize(Frames)) {
        look.frame = Frames[rarity];
        look.light = Lights[rarity];
    }
    return look;
}

CardLook LookOfArtifact(int type)
{
    constexpr std::array<Light, ArtifactGrades> Lights{Light::None, Light::None, Light::None, Light::Fine,
                                                       Light::Grand};
    // Grades count from 0 and the frames' names from 1: grade 3 gives Gacha_artifact_04 and the
    // fine light. The clamp keeps the index inside Lights.
    const int grade = std::clamp(Tables().GetArtifactGrade(type), 0, ArtifactGrades - 1);
    return {.frame = Format("Gacha_artifact_0{0}", grade + 1),
            .light = Lights[grade],
            .artifact = Format("Artifact{0}", type)};
}

CardLook LookOf(const GachaResult& result)
{
    switch (result.type) {
    case RewardType::Item: return LookOfShards(result.id);
    case RewardType::Artifact: return LookOfArtifact(result.id);
    default: return LookOfHero(result.id);
    }
}

}  // namespace

void GachaItem::SetScreen(const GachaResult& result)
{
    m_Result = result;
    const CardLook look = LookOf(result);
    m_Card->Get<ui::Sprite>("Frame")->SetSprite(look.frame);
    m_Card->Get<ui::Texture>("Face")->SetTexture(ResourceMgr::GetTexture("face", look.face));
    m_Card->Get<ui::Sprite>("Artifact")->SetSprite(look.artifact);

    int light = 0;
    // The widgets are counted in the order of Light, so at most one stays on. None is -1 and
    // matches no widget.
    for (const auto& effect : m_Card->GetAll("Light"))
        effect->SetActive(light++ == static_cast<int>(look.light));
}

}  // namespace game
