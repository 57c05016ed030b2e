/*
 * Changes scenes in two steps: a load only notes a registered name, and FinishLoad later destroys
 * the old scene's node, builds the new one under the world and emits the signal.
 */
#include "engine/runtime/SceneManager.h"

#include <stdexcept>

namespace engine {

SceneManager::SceneManager(Node& world)
    : m_World(world), m_Survivors(world.AddChild("Survivors")), m_Scene(&world.AddChild(""))
{}

void SceneManager::Register(std::string_view name, Builder builder)
{
    m_Builders[std::string(name)] = std::move(builder);
}

void SceneManager::LoadAsync(std::string_view name)
{
    if (!m_Builders.contains(name))
        throw std::logic_error("there is no scene named " + std::string(name));
    m_Pending = name;
}

void SceneManager::FinishLoad()
{
    if (!m_Pending)
        return;
    // Cleared before the builder runs, so a load that the builder itself asks for stays pending
    // for the next call.
    const std::string name = *std::exchange(m_Pending, std::nullopt);
    m_Scene->Destroy();
    m_Scene = &m_World.AddChild(name);
    m_Builders.at(name)(*m_Scene);
    loaded.emit();
}

}  // namespace engine
