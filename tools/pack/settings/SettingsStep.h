#pragma once

#include "pack/Step.h"

namespace pack {

// Splits content/settings.json into the enciphered build configuration and the plain rest.
Step SettingsStep();

}  // namespace pack
