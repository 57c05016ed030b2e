#include "engine/scene/NavAgent.h"

#include "engine/scene/NavMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Negligible = 0.001f;
constexpr float LookAhead = 0.25f;     // beyond touching
constexpr float SidestepGain = 5;      // how early the sidestep is at its sharpest
constexpr float SharpestSidestep = 2;  // sideways for each step forwards
constexpr float StraightFinish = 0.4f;
// A sidestep at a bend can lead back behind it, for ever, so a walk may lose only so many seconds of its way to
// them. Walking beside a band-mate loses little, so a party keeps its spacing however long the walk.
constexpr float Patience = 2;
constexpr float DriftRate = 4;  // share of the overlap undone in a second
constexpr float AllowedOverlap = 0.02f;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

}  // namespace

void NavAgent::OnEnable()
{
    Listed::OnEnable();
    m_Walking = false;
    m_NodeWasAt = GetNode().Position();
    m_Route.Place(NavMesh::Current(), m_NodeWasAt);
}

void NavAgent::Update()
{
    const float seconds = Time().Delta();
    if (seconds <= 0)
        return;
    FollowNode();
    if (m_Walking)
        Walk(seconds);
    else
        DriftApart(seconds);
}

void NavAgent::SetDestination(Vec3 destination)
{
    if (!IsRunning())
        return;
    FollowNode();
    if (m_Walking && destination == m_Asked)
        return;
    if (!m_Walking)
        m_Patience = Patience;
    m_Asked = destination;
    m_Walking = destination != m_NodeWasAt;
    if (m_Walking)
        m_Route.Plan(destination);
}

// Catches up with a node that someone else has moved, or with a change of ground.
void NavAgent::FollowNode()
{
    if (GetNode().Position() == m_NodeWasAt && NavMesh::Current().get() == m_Route.Surface())
        return;
    m_NodeWasAt = GetNode().Position();
    m_Route.Place(NavMesh::Current(), m_NodeWasAt);
    if (m_Walking)
        m_Route.Plan(m_Asked);
}

void NavAgent::Walk(float seconds)
{
    const Vec3 position = m_Route.Position();
    const Vec3 corner = m_Route.NextCorner();
    const float toCorner = glm::length(Level(corner - position));
    const float stride = m_Settings.speed * seconds;
    if (toCorner <= stride) {
        MoveTo(corner);
    } else {
        const Vec3 heading = Level(corner - position) / toCorner;
        const Vec3 aside = m_Patience > 0 ? Sidestep(heading) : Vec3(0);
        const Vec3 way = glm::normalize(heading + aside * std::min(toCorner / StraightFinish, 1.0f));
        if (aside != Vec3(0))
            m_Patience -= seconds * (1 - glm::dot(way, heading));
        MoveTo(position + way * stride);
        Turn(way, seconds);
    }
    m_Walking = glm::length(Level(m_Route.Goal() - m_Route.Position())) > m_Settings.stoppingDistance + Negligible;
}

float NavAgent::RoomFor(const NavAgent& other) const
{
    const float room = m_Settings.radius + other.m_Settings.radius;
    if (m_Settings.band == 0 || m_Settings.band != other.m_Settings.band)
        return room;
    return std::max({room, m_Settings.spacing, other.m_Settings.spacing});
}

// Walkers push nobody: a fighter that was shoved out of range would lose its blow.
void NavAgent::DriftApart(float seconds)
{
    Vec3 push(0);
    bool isElder = true;
    for (const NavAgent* other : All()) {
        isElder = isElder && other != this;
        const Vec3 away = Level(m_Route.Position() - other->m_Route.Position());
        const float room = RoomFor(*other);
        if (other == this || other->m_Walking ||
            glm::dot(away, away) >= (room - AllowedOverlap) * (room - AllowedOverlap))
            continue;
        const float distance = glm::length(away);
        const Vec3 direction = distance > Negligible ? away / distance : isElder ? AxisX : -AxisX;
        push += direction * (room - distance);
    }
    if (push != Vec3(0))
        MoveTo(m_Route.Position() + push * std::min(DriftRate * seconds, 0.5f));
}

// Always at right angles to the heading, so that it can slow a walk but never undo it.
Vec3 NavAgent::Sidestep(Vec3 heading) const
{
    const Vec3 right = glm::cross(AxisY, heading);
    float urge = 0;
    for (const NavAgent* other : All()) {
        const Vec3 towards = other->m_Route.Position() - m_Route.Position();
        const float room = RoomFor(*other);
        const float ahead = glm::dot(towards, heading);
        const float beside = glm::dot(towards, right);
        if (other == this || ahead < -room / 2 || ahead > room + LookAhead || std::abs(beside) >= room)
            continue;
        const float closeness = 1 - glm::length(Level(towards)) / (room + LookAhead);
        urge -= std::copysign(std::max(closeness, 0.0f) * std::sqrt(1 - std::abs(beside) / room), beside);
    }
    return right * std::clamp(urge * SidestepGain, -SharpestSidestep, SharpestSidestep);
}

void NavAgent::Turn(Vec3 heading, float seconds)
{
    const Vec3 facing = GetNode().Forward();
    const float yaw = std::atan2(facing.x, facing.z);
    const float wanted = std::remainder(std::atan2(heading.x, heading.z) - yaw, glm::two_pi<float>());
    const float most = glm::radians(m_Settings.turning * seconds);
    GetNode().SetRotation(glm::angleAxis(yaw + std::clamp(wanted, -most, most), AxisY));
}

void NavAgent::MoveTo(Vec3 position)
{
    m_Route.MoveTo(position);
    GetNode().SetPosition(m_Route.Position());
    m_NodeWasAt = GetNode().Position();
}

}  // namespace engine
