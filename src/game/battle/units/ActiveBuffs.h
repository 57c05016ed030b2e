#pragma once

#include "game/tables/AbilityType.h"

#include <vector>

namespace game {

// The timed buffs on one unit. A skill that comes again lasts longer but gives no more, and of two skills
// that give the same ability the one that was entered later holds.
class ActiveBuffs {
public:
    int operator[](AbilityType type) const { return m_Values[type]; }

    void Extend(int skill, float seconds);
    // Answers whether a buff has run out since the values were last worked out.
    bool CountDown(float seconds);
    void Recompute();

private:
    struct Buff {
        int skill = -1;
        float secondsLeft = 0;
        bool inForce = false;
    };

    std::vector<Buff> m_Buffs;
    AbilityValues m_Values;
};

}  // namespace game
