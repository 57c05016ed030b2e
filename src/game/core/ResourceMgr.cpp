/*
 * Turns a type word and a number into the path of a sound, texture or model. Sound players are
 * made on first use as child nodes and kept by key, so a repeated sound restarts its player and
 * does not overlap itself. Textures are only named here, while models are instantiated at once.
 */
#include "game/core/ResourceMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Prefab.h"
#include "game/core/PrefsMgr.h"

#include <fmt/core.h>

namespace game {

namespace {

std::string SoundKey(std::string_view type, int number)
{
    return fmt::format("{}{}", type, number);
}

}  // namespace

void ResourceMgr::PlaySound(std::string_view type, int number)
{
    if (number < 0)
        return;

    const std::string key = SoundKey(type, number);
    // A new key gets an empty handle, which the block below fills.
    Handle<AudioSource>& player = m_Sounds[key];
    if (!player) {
        const auto repeat = type == SoundGroup::Music ? AudioSource::Repeat::Loop : AudioSource::Repeat::Once;
        player = GetNode().AddChild(key).Add<AudioSource>("Sounds/" + key + ".wav", repeat);
        // SetSound reaches only the players that exist, so a new one fetches its volume itself.
        player->SetVolume(Prefs().GetSound(type));
    }
    player->Play();
}

void ResourceMgr::StopSound(std::string_view type, int number)
{
    if (const auto found = m_Sounds.find(SoundKey(type, number)); found != m_Sounds.end())
        found->second->Stop();
}

void ResourceMgr::SetSound(std::string_view type)
{
    for (const auto& [key, player] : m_Sounds) {
        // Keys begin with their type word, so a type that begins with another's word would be
        // matched as well.
        if (key.starts_with(type))
            player->SetVolume(Prefs().GetSound(type));
    }
}

std::string ResourceMgr::GetTexture(std::string_view type, int number)
{
    // "Loading" and 3 give "Textures/Loading/Loading3".
    return number < 0 ? "" : fmt::format("Textures/{0}/{0}{1}", type, number);
}

Node* ResourceMgr::GetPrefab(std::string_view type, int number, Node& parent)
{
    return GetPrefab(type, "", number, parent);
}

Node* ResourceMgr::GetPrefab(std::string_view type, std::string_view sub, int number, Node& parent)
{
    // The type "Hero", the sub "Big" and 4 give "Prefab/Hero/BigHero4"; with an empty sub it is
    // "Prefab/Hero/Hero4".
    const std::string path = fmt::format("Prefab/{0}/{1}{0}{2}", type, sub, number);
    if (PrefabExists(path))
        return &Instantiate(path, parent);
    Engine::Current().NoteMissing(path);
    return nullptr;
}

}  // namespace game
