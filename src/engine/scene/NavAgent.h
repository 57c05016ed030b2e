#pragma once

#include "engine/scene/Listed.h"
#include "engine/scene/NavRoute.h"

namespace engine {

// Walks its node over the navigation mesh, turning it the way it goes. It steps round other agents,
// and those that stand inside each other drift apart; but it never waits, and in the end pushes straight
// through, so every walk arrives. The node may be put elsewhere at any time.
// Switching the agent on or off ends its walk.
class NavAgent : public Listed<NavAgent> {
public:
    struct Settings {
        float speed = 2.5f;
        float turning = 720;  // degrees a second
        float stoppingDistance = 0;
        float radius = 0.2f;
        // Agents of one band, when it is not 0, keep at least the larger of their spacings apart.
        int band = 0;
        float spacing = 0;
    };

    explicit NavAgent(const Settings& settings) : m_Settings(settings) {}

    void OnEnable() override;
    void Update() override;

    // Its own position stops it. An agent that is switched off takes no notice.
    void SetDestination(Vec3 destination);

    // Where the walk will end, which is the reachable point nearest to the one asked for; once it has
    // ended, where the agent stands.
    Vec3 Destination() const { return m_Walking ? m_Route.Goal() : GetNode().Position(); }
    bool IsWalking() const { return m_Walking && IsRunning(); }

    void SetRadius(float radius) { m_Settings.radius = radius; }
    void SetBand(int band, float spacing)
    {
        m_Settings.band = band;
        m_Settings.spacing = spacing;
    }

private:
    void FollowNode();
    void Walk(float seconds);
    float RoomFor(const NavAgent& other) const;
    void DriftApart(float seconds);
    Vec3 Sidestep(Vec3 heading) const;
    void Turn(Vec3 heading, float seconds);
    void MoveTo(Vec3 position);

    Settings m_Settings;
    NavRoute m_Route;
    Vec3 m_Asked{0};
    Vec3 m_NodeWasAt{0};
    bool m_Walking = false;
    float m_Patience = 0;  // seconds of sidestepping left to this walk
};

}  // namespace engine
