#pragma once

#include "engine/runtime/Signal.h"
#include "engine/scene/Collider.h"

namespace engine {

// A volume that tells, at every fixed step, which colliders are inside it. Triggers do not notice
// each other. When one is switched off, everything that was inside it exits.
class Trigger : public Component {
public:
    explicit Trigger(const Volume& volume) : m_Volume(volume) {}

    void FixedUpdate() override;
    void OnDisable() override;

    // Each gives the collider's node. `stayed` comes on every step of a contact, the first one too;
    // `exited` does not come for a node that was destroyed.
    Signal<Node&> entered;
    Signal<Node&> stayed;
    Signal<Node&> exited;

private:
    using Contacts = std::vector<Handle<Collider>>;

    void KeepOnly(const Contacts& touching);

    Volume m_Volume;
    Contacts m_Inside;
};

}  // namespace engine
