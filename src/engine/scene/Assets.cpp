#include "engine/scene/Assets.h"

#include "engine/base/ContentError.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ModelData.h"
#include "engine/scene/NavSurface.h"

#include <map>

namespace engine {

namespace {

template <class Asset, class Parse>
std::shared_ptr<const Asset> LoadOnce(const std::string& path, Parse parse)
{
    auto& asset = Engine::Current().Shared<std::map<std::string, std::shared_ptr<const Asset>>>()[path];
    if (asset)
        return asset;
    const std::optional<std::string> bytes = GetPlatform().package.Read(path);
    if (!bytes)
        throw ContentError({path}, "is not in the package");
    return asset = parse(*bytes);
}

}  // namespace

std::shared_ptr<const ModelData> LoadModel(const std::string& path)
{
    return LoadOnce<ModelData>(path, [&](auto& bytes) { return std::make_shared<ModelData>(ReadGltf(bytes, path)); });
}

std::shared_ptr<const NavSurface> LoadNavSurface(const std::string& path)
{
    return LoadOnce<NavSurface>(path, [&](auto& bytes) { return std::make_shared<NavSurface>(bytes, path); });
}

}  // namespace engine
