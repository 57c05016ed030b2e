#pragma once

namespace game {

class Unit;

// Gives the passive skills that the owner's awakening has unlocked to itself, or to the allies that are
// fighting at this moment, in place of what it gave them before.
void SetPassiveSkill(Unit& owner);

// Withdraws them.
void ResetPassiveSkill(const Unit& owner);

}  // namespace game
