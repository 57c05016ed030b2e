#include "game/battle/effects/DamageEffect.h"

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "game/battle/effects/WorldPin.h"

#include <array>

namespace game {

namespace {

// In the order of NumberKind.
constexpr std::array LayoutNames{"Damage", "Critical", "Heal", "Wound", "CriticalWound", "Dodge", "Miss"};

}  // namespace

void DamageEffect::Awake()
{
    m_Pin = GetNode().Add<WorldPin>(WorldPin::Depth::Number);
    const std::string name = LayoutNames[static_cast<size_t>(m_Kind)];
    const ui::Layout& layout = ui::Layout::Load("battle/numbers/" + name, GetNode());
    m_Label = layout.Get<ui::Label>("Text");
    m_Tweens = layout.GetEach<ui::Tween>({"Rise", "Pop", "Fade"});
    m_Tweens.front()->OnFinished([this] { GetNode().SetActive(false); });
}

void DamageEffect::Set(Vec3 point, Vec2 aside, const std::string& text)
{
    GetNode().SetActive(true);
    m_Pin->SetPoint(point);
    m_Pin->SetPosition(aside);
    m_Label->SetText(text);
    for (const auto& tween : m_Tweens)
        tween->Restart();
}

}  // namespace game
