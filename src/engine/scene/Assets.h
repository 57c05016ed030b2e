#pragma once

#include <memory>
#include <string>

namespace engine {

struct ModelData;
class NavSurface;

// A file of the package is read once for as long as it is in use. At a scene load the engine lets go of
// those that nothing holds and nothing asked for since the load before, so a long play keeps only what
// its last scenes used, and the scene that is left hands its files on to the next. These throw
// ContentError.
std::shared_ptr<const ModelData> LoadModel(const std::string& path);
std::shared_ptr<const NavSurface> LoadNavSurface(const std::string& path);

}  // namespace engine
