#pragma once

#include <memory>
#include <string>

namespace engine {

struct ModelData;
class NavSurface;

// Each file of the package is read once in a launch, and freed with the engine. These throw ContentError.
std::shared_ptr<const ModelData> LoadModel(const std::string& path);
std::shared_ptr<const NavSurface> LoadNavSurface(const std::string& path);

}  // namespace engine
