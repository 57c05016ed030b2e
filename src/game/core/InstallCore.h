#pragma once

#include "game/core/SingleTon.h"

namespace game {

// Puts a manager on a node of its own under `parent`.
template <class T>
T& AddManager(Node& parent, std::string name)
{
    return parent.AddChild(std::move(name)).template Add<T>();
}

// The managers of this floor, with the configuration, the preferences and the packaged texts loaded.
void InstallCoreManagers(Node& parent);

// The stock popups.
void InstallCorePopups(Node& parent);

}  // namespace game
