#include "engine/scene/Assets.h"

#include "engine/base/ContentError.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/ModelData.h"
#include "engine/scene/NavSurface.h"

#include <sigc++/trackable.h>

#include <map>

namespace engine {

namespace {

// The files of one kind that have been read, and which of them were asked for since the last scene load.
template <class Asset>
class Loaded : public sigc::trackable {
public:
    Loaded() { Listen(Scenes().loaded, this, &Loaded::LetGoOfUnused); }

    template <class Parse>
    std::shared_ptr<const Asset> Get(const std::string& path, Parse parse)
    {
        File& file = m_Files[path];
        file.asked = true;
        if (file.asset)
            return file.asset;
        const std::optional<std::string> bytes = GetPlatform().package.Read(path);
        if (!bytes)
            throw ContentError({path}, "is not in the package");
        return file.asset = parse(*bytes);
    }

private:
    struct File {
        std::shared_ptr<const Asset> asset;
        bool asked = false;
    };

    // A file that the scene being left still holds, or asked for, is kept: the next scene mostly wants it too.
    void LetGoOfUnused()
    {
        std::erase_if(m_Files,
                      [](const auto& entry) { return !entry.second.asked && entry.second.asset.use_count() <= 1; });
        for (auto& [path, file] : m_Files)
            file.asked = false;
    }

    std::map<std::string, File> m_Files;
};

}  // namespace

std::shared_ptr<const ModelData> LoadModel(const std::string& path)
{
    return Engine::Current().Shared<Loaded<ModelData>>().Get(
        path, [&](auto& bytes) { return std::make_shared<ModelData>(ReadGltf(bytes, path)); });
}

std::shared_ptr<const NavSurface> LoadNavSurface(const std::string& path)
{
    return Engine::Current().Shared<Loaded<NavSurface>>().Get(
        path, [&](auto& bytes) { return std::make_shared<NavSurface>(bytes, path); });
}

}  // namespace engine
