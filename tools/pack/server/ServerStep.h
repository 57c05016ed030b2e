#pragma once

#include "pack/Step.h"

namespace pack {

// Turns content/server into Server/content.json: a new account's start and the colosseum's rivals, with
// table rows in place of keys.
Step ServerStep();

}  // namespace pack
