#pragma once

#include "pack/scenery/Land.h"

namespace pack {

std::string ModelPath(const Plan& plan);
std::string NavigationPath(const Plan& plan);

// The prefab that puts a map into a scene: its model, sky and fog, weather, navigation mesh, and the four walls
// that stop stray projectiles.
std::string WriteMapPrefab(const Plan& plan, const Land& land);

}  // namespace pack
