#pragma once

#include "game/battle/units/Unit.h"

namespace engine::ui {
class Bar;
}

namespace game {

class WorldPin;

// One enemy, with a health bar over its head and a glow under its feet. As it stands its level is the
// stage's, its grade and awakening are its row's, and it never casts an active skill.
class EnemyMgr : public Unit {
public:
    EnemyMgr() : Unit(Side::Enemy) {}

    void Awake() override;
    void Update() override;

    // Binds it to a character, at full health; -1 empties the slot.
    void SetEnemy(int character);
    void InitHP();

    double GetAvoid() const override;

protected:
    virtual double GetHPFactor() const { return 1; }

    void Dead() override;
    Rank GetRank() const override;
    GetBuffAbilityFlag GetBuffSources(AbilityType type) const override;
    float GetFirstCoolShare() const override { return 0.1f; }
    int GetAutoSkillAwaken() const override;

private:
    void ShowMarks(bool shown);
    void PayForKill() const;

    Handle<WorldPin> m_HPHolder;
    Handle<ui::Bar> m_HPBar;
    Handle<Node> m_EnemyGlow;
};

}  // namespace game
