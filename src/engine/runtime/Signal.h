#pragma once

#include <sigc++/functors/mem_fun.h>
#include <sigc++/signal.h>

namespace engine {

// Tells whoever listens, at once and in the order in which they connected.
template <class... Arguments>
using Signal = sigc::signal<void(Arguments...)>;

// Connects a component's method for as long as the component lives.
template <class Listener, class Method, class... Arguments>
void Listen(Signal<Arguments...>& signal, Listener* listener, Method method)
{
    signal.connect(sigc::mem_fun(*listener, method));
}

}  // namespace engine
