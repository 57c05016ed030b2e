#pragma once

#include "playtest/Finger.h"

namespace playtest {

// Makes the one tap that the tutorial or the first-run popup offers, if it offers any just now. Tells whether
// either is in charge of the screen; if so, let a little time pass and call it again.
bool FollowTutorial(Finger& finger);

}  // namespace playtest
