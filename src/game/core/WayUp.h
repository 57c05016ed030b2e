#pragma once

#include "game/core/SingleTon.h"

namespace game {

// The base of an interface that a low floor declares and a high floor serves. While nobody serves it,
// calls reach the interface's own bodies, which do nothing.
template <class Interface>
class WayUp {
public:
    static Interface& Get()
    {
        Slot& slot = Engine::Current().Shared<Slot>();
        return slot.lifetime ? *slot.server : slot.nobody;
    }

    // Holds for as long as the component lives.
    static void Serve(Interface& server, Component& lifetime)
    {
        Slot& slot = Engine::Current().Shared<Slot>();
        slot.server = &server;
        slot.lifetime = lifetime;
    }

    virtual ~WayUp() = default;

private:
    struct Slot {
        Interface nobody;
        Interface* server = nullptr;
        Handle<Component> lifetime;
    };
};

}  // namespace game
