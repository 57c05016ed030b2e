#pragma once

#include "game/core/SingleTon.h"
#include "game/player/PlayerState.h"

#include <optional>

namespace game {

// What one tab of the workshop shows beside the list of artifacts.
class WorkshopPanel : public Component {
public:
    virtual bool Lists(const OwnedArtifact& artifact) const = 0;
    // The player has tapped a listed artifact.
    virtual void Select(int id) = 0;
    // What the list writes on an artifact that the panel holds; nothing for any other.
    virtual std::optional<std::string> GetMark(int id) const = 0;
    virtual void Clear() = 0;
};

}  // namespace game
