#pragma once

#include "playtest/Finger.h"

namespace playtest {

// Does the next thing that the title scene asks of a new player, if it asks anything: agrees to the
// terms, signs in as a guest, or takes the first channel.
void AnswerTitle(Finger& finger);

}  // namespace playtest
