#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/Node.h"

namespace game {

using namespace engine;

// The base of a component that is found through its class. The one made last is the instance.
template <class T, class Base = Component>
class SingleTon : public Base {
public:
    // Null before the first is made, and once it has gone with its scene.
    static T* Instance() { return static_cast<T*>(Registered().Get()); }

protected:
    template <class... Arguments>
    explicit SingleTon(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
        Registered() = this;
    }

private:
    static Handle<SingleTon>& Registered() { return Engine::Current().Shared<Handle<SingleTon>>(); }
};

}  // namespace game
