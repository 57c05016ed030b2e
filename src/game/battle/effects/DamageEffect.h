#pragma once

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

    // `aside` is an offset on the screen.
    void Set(Vec3 point, Vec2 aside, const std::string& text);

private:
    NumberKind m_Kind;
    Handle<WorldPin> m_Pin;
    Handle<ui::Label> m_Label;
    std::vector<Handle<ui::Tween>> m_Tweens;
};

}  // namespace game
