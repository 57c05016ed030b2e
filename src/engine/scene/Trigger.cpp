/*
 * Compares the colliders found in a fixed step with the remembered m_Inside and signals the
 * difference. KeepOnly drops and reports those that left, then FixedUpdate adds and reports the
 * newcomers.
 */
#include "engine/scene/Trigger.h"

#include <algorithm>

namespace engine {

// A listener may switch off or destroy anything, this trigger included, so all contacts are found
// before the first is told.
void Trigger::FixedUpdate()
{
    const Volume volume = m_Volume.Transformed(GetNode().WorldMatrix());
    const float reach = volume.Reach();
    Contacts touching;
    for (Collider* collider : Collider::All()) {
        if (collider->Touches(volume, reach))
            touching.emplace_back(collider);
    }

    KeepOnly(touching);
    for (const Handle<Collider>& collider : touching) {
        // Asked for each collider and again before stayed, since a listener may have emptied
        // m_Inside through OnDisable.
        if (IsRunning() && collider && std::ranges::find(m_Inside, collider) == m_Inside.end()) {
            m_Inside.push_back(collider);
            entered(collider->GetNode());
        }
        if (IsRunning() && collider)
            stayed(collider->GetNode());
    }
}

void Trigger::OnDisable()
{
    KeepOnly({});
}

void Trigger::KeepOnly(const Contacts& touching)
{
    Contacts gone;
    // m_Inside is finished before anyone is told, so a listener that leads back here finds it
    // whole.
    std::erase_if(m_Inside, [&](const Handle<Collider>& collider) {
        const bool left = std::ranges::find(touching, collider) == touching.end();
        if (left)
            gone.push_back(collider);
        return left;
    });
    for (const Handle<Collider>& collider : gone) {
        if (collider)
            exited(collider->GetNode());
    }
}

}  // namespace engine
