/*
 * Shows one number at a point and predicts where it will be, so that a caller can keep numbers
 * apart. Awake loads the layout for the kind; Set then starts a run and MoveAside shifts it. The
 * end of the rise tween switches the node off, and a later Set switches it on again.
 */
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
// The tweens, in the order in which Awake asks for them.
enum Motion { Rise, Pop, Fade };
// Fainter than this, another number may lie over it.
constexpr float ReadableAlpha = 0.5f;

}  // namespace

void DamageEffect::Awake()
{
    m_Pin = GetNode().Add<WorldPin>(WorldPin::Depth::Number);
    const std::string name = LayoutNames[static_cast<size_t>(m_Kind)];
    const ui::Layout& layout = ui::Layout::Load("battle/numbers/" + name, GetNode());
    m_Label = layout.Get<ui::Label>("Text");
    m_Tweens = layout.GetEach<ui::Tween>({"Rise", "Pop", "Fade"});
    m_Tweens[Rise]->OnFinished([this] { GetNode().SetActive(false); });
}

void DamageEffect::Set(Vec3 point, const std::string& text)
{
    GetNode().SetActive(true);
    m_Pin->SetPoint(point);
    // Clears the offset that MoveAside may have left from an earlier run.
    m_Pin->SetPosition(Vec2(0));
    m_Label->SetText(text);
    for (const auto& tween : m_Tweens)
        tween->Restart();
}

void DamageEffect::MoveAside(Vec2 aside)
{
    m_Pin->SetPosition(aside);
}

std::vector<ui::Rect> DamageEffect::GetFootprints(float step, int most) const
{
    std::vector<ui::Rect> footprints;
    const ui::Widget::Pose seen = m_Pin->GetPose();
    if (!GetNode().IsActive() || seen.alpha <= 0)
        return footprints;
    const ui::Tween& rise = *m_Tweens[Rise];
    // Takes the present rise out of the text's centre, so that the loop can add the rise of each
    // later moment without counting it twice.
    const Vec2 unrisen = m_Label->GetCanvasTransform().Apply(m_Label->GetRect().Centre()) + seen.offset -
                         Vec2(rise.GetTarget().LocalPosition());
    const Vec2 size = m_Label->GetSize();
    for (int look = 0; look < most; ++look) {
        // The first look is at the present; with a step of 0.05, look 3 is 0.15 seconds ahead.
        const float later = static_cast<float>(look) * step;
        if (m_Tweens[Fade]->Ahead(later).x < ReadableAlpha)
            break;
        const float popped = m_Tweens[Pop]->Ahead(later).x;
        // The pop value scales the box around its centre, so a number that swells claims more
        // room.
        footprints.push_back(ui::Rect::Around(unrisen + Vec2(rise.Ahead(later)), size * popped));
    }
    return footprints;
}

}  // namespace game
