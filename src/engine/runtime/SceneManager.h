#pragma once

#include "engine/runtime/Node.h"
#include "engine/runtime/Signal.h"

#include <map>
#include <optional>

namespace engine {

// Keeps the one active scene, and beside it the objects that survive every load.
class SceneManager {
public:
    using Builder = std::function<void(Node& root)>;

    explicit SceneManager(Node& world);

    void Register(std::string_view name, Builder builder);

    // The old scene runs on until the next frame begins. Of two loads under way the later one wins.
    void LoadAsync(std::string_view name);
    void FinishLoad();

    const std::string& ActiveName() const { return m_Scene->Name(); }
    Node& Root() const { return *m_Scene; }
    Node& Survivors() const { return m_Survivors; }

    // Sent when a scene has been built, before its components start.
    Signal<> loaded;

private:
    Node& m_World;
    Node& m_Survivors;
    Node* m_Scene;
    std::map<std::string, Builder, std::less<>> m_Builders;
    std::optional<std::string> m_Pending;
};

}  // namespace engine
