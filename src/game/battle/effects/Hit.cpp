/*
 * Flies a pooled projectile: Set aims a free copy and switches it on, Update carries it forward,
 * and Touch switches it off, which hands it back to the pool.
 */
#include "game/battle/effects/Hit.h"

#include "engine/scene/Trigger.h"
#include "engine/scene/Values.h"

namespace game {

namespace {

constexpr float FlightHeight = 0.25f;

}  // namespace

void Hit::Awake()
{
    m_Speed = GetNode().Get<Values>()->Get("speed");
    Listen(GetNode().Get<Trigger>()->entered, this, &Hit::Touch);
}

void Hit::Set(const Node& shooter, std::string_view side)
{
    m_Type = side;
    GetNode().SetPosition(shooter.Position() + AxisY * FlightHeight);
    GetNode().SetRotation(shooter.Rotation());
    GetNode().SetActive(true);
}

void Hit::Update()
{
    Node& node = GetNode();
    node.SetPosition(node.Position() + node.Forward() * (m_Speed * Time().Delta()));
}

void Hit::Touch(Node& other)
{
    // With "Hero" in m_Type, a node named "Hero" is flown through, while one named "Enemy" ends
    // the flight.
    if (other.Name().find(m_Type) == std::string::npos)
        GetNode().SetActive(false);
}

}  // namespace game
