#pragma once

#include "pack/Step.h"

namespace pack {

// Packs the texts that the game needs before it has downloaded anything: the system messages, the forbidden
// words and the index of keys. The language table is packed with the other tables, which add rows to it.
Step TextStep();

}  // namespace pack
