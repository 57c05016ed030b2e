#pragma once

#include "game/core/SingleTon.h"
#include "game/core/Sounds.h"

#include <map>

namespace engine {
class AudioSource;
}

namespace game {

// Finds packaged resources by type word and number, and plays the sounds. The engine keeps each picture
// and model that is in use, so only the sound players are kept here.
class ResourceMgr final : public SingleTon<ResourceMgr> {
public:
    // From its beginning; a number below 0 plays nothing.
    void PlaySound(std::string_view type, int number);
    void StopSound(std::string_view type, int number);
    // Gives the group's sounds the volume that the preferences hold now.
    void SetSound(std::string_view type);

    // What a texture widget takes. A number below 0 gives the empty path, which clears the widget.
    static std::string GetTexture(std::string_view type, int number);

    // A new copy under `parent`; null, and noted as missing, if the package has no such model.
    static Node* GetPrefab(std::string_view type, int number, Node& parent);
    static Node* GetPrefab(std::string_view type, std::string_view sub, int number, Node& parent);

private:
    std::map<std::string, Handle<AudioSource>> m_Sounds;
};

inline ResourceMgr& Resources()
{
    return *ResourceMgr::Instance();
}

}  // namespace game
