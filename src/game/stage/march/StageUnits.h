#pragma once

#include "game/battle/UnitMgr.h"

namespace game {

// A hero of the stage, who holds its active skill back while the temple's is under way.
class StageHeroMgr final : public HeroMgr {
public:
    bool ActiveSkillCheck() const override { return !Units().GetTempleSkill() && HeroMgr::ActiveSkillCheck(); }
};

// An enemy of the main road, which gains a grade with every thousand stages.
class StageEnemyMgr : public EnemyMgr {
protected:
    Rank GetRank() const override;
};

}  // namespace game
