#pragma once

#include "engine/ui/Rect.h"
#include "game/core/SingleTon.h"

namespace engine::ui {
class Label;
class Tween;
}  // namespace engine::ui

namespace game {

class WorldPin;

// Damage is dealt to enemies and wounds to heroes; heroes dodge, and blows on enemies miss.
enum class NumberKind { Damage, Critical, Heal, Wound, CriticalWound, Dodge, Miss };

// A floating number, which looks and moves as its kind's layout says. It frees itself once it has risen.
class DamageEffect final : public Component {
public:
    explicit DamageEffect(NumberKind kind) : m_Kind(kind) {}

    void Awake() override;

    void Set(Vec3 point, const std::string& text);
    // An offset on the screen, from where it was set.
    void MoveAside(Vec2 aside);
    // Where its text will stand on the canvas at moments so many seconds apart, from now until it is so faded
    // that nobody reads it; none while it is out of sight.
    std::vector<ui::Rect> GetFootprints(float step, int most) const;

private:
    NumberKind m_Kind;
    Handle<WorldPin> m_Pin;
    Handle<ui::Label> m_Label;
    std::vector<Handle<ui::Tween>> m_Tweens;
};

}  // namespace game
