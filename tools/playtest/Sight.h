#pragma once

#include "engine/base/Math.h"

namespace game {
class Unit;
}  // namespace game

namespace playtest {

// How far a figure is turned from the eye, seen from above, in degrees: 0 shows its face, 180 its back.
float DegreesFromFace(const game::Unit& figure, engine::Vec3 eye);

}  // namespace playtest
