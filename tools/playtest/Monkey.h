#pragma once

#include "playtest/Finger.h"

namespace playtest {

// Uses the game at random: it taps, drags and types on whatever is in reach, presses back, and now and then
// lets time pass. It throws Failure at a balance below zero, or at a screen that offers nothing for minutes.
class Monkey {
public:
    Monkey(Rig& rig, Finger& finger) : m_Rig(rig), m_Finger(finger) {}

    void Act();

private:
    engine::Vec2 AnyControl();
    engine::Vec2 AnyPoint();

    Rig& m_Rig;
    Finger& m_Finger;
};

}  // namespace playtest
