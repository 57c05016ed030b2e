#pragma once

namespace game {

// What a unit's grade adds to its attack, defence and health, per mille: 100, 300, 600 and 1000 for grades 1 to 4.
constexpr int GradeBonus(int grade)
{
    constexpr int Step = 50;
    return grade * (grade + 1) * Step;
}

}  // namespace game
