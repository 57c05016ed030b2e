/*
 * Works out where every particle of an effect is at a given time and adds a sprite for each living
 * one to the draw list. Nothing is remembered between calls: Draw finds each particle's age, seeds
 * its Chances from the effect, the particle and the round, builds its Flight and hands all of it
 * to DrawParticle. The random numbers are drawn one after another from a single source, so the
 * order of the draws is part of the result. Moving, adding or skipping a draw changes the look of
 * everything drawn after it.
 */
#include "engine/scene/Emitter.h"

#include "engine/base/Curve.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace engine {
namespace {

constexpr float Turn = glm::two_pi<float>();

// The chances of one particle: the same every time it is drawn, and apart from the game's own.
class Chances {
public:
    // Scrambling between the additions keeps neighbouring particles and rounds from starting with
    // similar seeds. With a plain sum, particle 1 of round 2 would equal particle 2 of round 1.
    Chances(std::uint32_t seed, std::uint32_t particle, std::uint32_t round)
        : m_Source(Scramble(Scramble(Scramble(seed) + particle) + round))
    {}

    float Unit() { return std::uniform_real_distribution<float>()(m_Source); }
    float In(Range range) { return std::lerp(range.low, range.high, Unit()); }

private:
    static std::uint32_t Scramble(std::uint32_t value)
    {
        value = (value ^ (value >> 16)) * 0x45d9f3bu;
        value = (value ^ (value >> 16)) * 0x45d9f3bu;
        return value ^ (value >> 16);
    }

    std::minstd_rand m_Source;
};

// Ring and Wheel space their particles evenly: with a count of 4, a Ring points along +z, +x, -z
// and -x in turn. A Wheel stands upright in the xy plane and starts at the top.
Vec3 PickDirection(const Emitter& emitter, int particle, Chances& chances)
{
    using enum Emitter::Spread;
    const bool even = emitter.from == Ring || emitter.from == Wheel;
    const float around =
        Turn * (even ? static_cast<float>(particle) / static_cast<float>(emitter.count) : chances.Unit());
    if (emitter.from == Wheel)
        return {std::sin(around), std::cos(around), 0};
    // A height picked evenly covers a sphere evenly, as bands of equal height have equal area.
    // Disc and Ring stay at height 0.
    const float height = emitter.from == Sphere ? chances.In({-1, 1}) : emitter.from == Dome ? chances.Unit() : 0;
    const float level = std::sqrt(1 - height * height);
    return {std::sin(around) * level, height, std::cos(around) * level};
}

// The path of one particle in its node's space.
class Flight {
public:
    // Keeps a reference to the emitter, which must outlive the flight.
    Flight(const Emitter& emitter, int particle, Chances& chances) : m_Emitter(emitter)
    {
        const Vec3 direction = PickDirection(emitter, particle, chances);
        // A disc has more room towards its rim, and is filled evenly.
        const float out = emitter.from == Emitter::Spread::Disc ? std::sqrt(chances.Unit()) : chances.Unit();
        m_Start = direction * std::lerp(emitter.radius.low, emitter.radius.high, out);
        m_Velocity = direction * chances.In(emitter.speed) + emitter.velocity;
    }

    Vec3 At(float age) const
    {
        // Under drag the speed decays exponentially and the distance nears a limit: with a drag of
        // 2, one second counts as 0.43 and no age counts for more than 0.5. Without drag the
        // formula would divide by zero. Gravity is not slowed by drag.
        const float travel = m_Emitter.drag > 0 ? (1 - std::exp(-m_Emitter.drag * age)) / m_Emitter.drag : age;
        const Vec3 offset = m_Start + m_Velocity * travel - AxisY * (m_Emitter.gravity * age * age / 2);
        // Swirl is in degrees per second and turns the whole offset, start included, about the
        // vertical line through the emitter's place.
        return m_Emitter.at + glm::angleAxis(glm::radians(m_Emitter.swirl * age), AxisY) * offset;
    }

private:
    const Emitter& m_Emitter;
    Vec3 m_Start;
    Vec3 m_Velocity;
};

// Normalizing a vector of no length would give NaN, so anything shorter than about a millionth
// takes the fallback.
Vec3 DirectionOr(Vec3 vector, Vec3 fallback)
{
    return glm::dot(vector, vector) > 1e-12f ? glm::normalize(vector) : fallback;
}

// The sprite's right and up before its roll.
std::pair<Vec3, Vec3> Axes(Emitter::Facing facing, const Mat4& node, const Mat4& eye, Vec3 heading)
{
    const Vec3 eyeRight = eye[0];
    switch (facing) {
        using enum Emitter::Facing;
    case Ground: return {DirectionOr(node[0], AxisX), DirectionOr(node[2], AxisZ)};
    case Upright: return {eyeRight, AxisY};
    // The sprite lies along its heading and turns its face to the camera as far as that allows.
    // Flying straight along the view leaves no cross product, hence the fallback.
    case Motion: return {DirectionOr(glm::cross(heading, Vec3(eye[2])), eyeRight), heading};
    default: return {eyeRight, eye[1]};
    }
}

// Slides a sprite towards the camera without changing its place or size in the picture.
void BringForward(SpriteDraw& sprite, Vec3 eye, float distance)
{
    // With the eye 10 away and a distance of 2 the share is 0.8: the sprite moves to 8 away and
    // shrinks to 0.8, which looks the same size. It never comes more than halfway.
    const float share = std::max(1 - distance / glm::distance(eye, sprite.centre), 0.5f);
    sprite.centre = glm::mix(eye, sprite.centre, share);
    sprite.right *= share;
    sprite.up *= share;
}

void DrawParticle(const Emitter& emitter, const Emitter::Playing& playing, const Flight& flight, float age,
                  Chances& chances, DrawList& list)
{
    // Each particle draws its own life, and one that has outlived it adds no sprite.
    const float share = age / chances.In(emitter.life);
    if (share >= 1)
        return;

    constexpr float Instant = 0.01f;
    const Mat4& node = playing.transform;
    const float scale = glm::length(Vec3(node[1]));
    const Vec3 place = node * Vec4(flight.At(age), 1);
    // The heading is measured in world space from where the particle will be a moment later, so
    // drag, gravity and swirl all count. One that stands still takes the node's z axis.
    const Vec3 heading =
        DirectionOr(Vec3(node * Vec4(flight.At(age + Instant), 1)) - place, DirectionOr(node[2], AxisY));
    const auto [right, up] = Axes(emitter.facing, node, list.eye, heading);
    const float halfWidth = chances.In(emitter.size) * SampleCurve(emitter.grow, share) * scale / 2;
    // Drawn in a statement of its own because C++ does not fix which side of a sum is evaluated
    // first, and the two draws must not change places.
    const float startAngle = chances.In(emitter.angle);
    const float roll = glm::radians(startAngle + chances.In(emitter.spin) * age);

    SpriteDraw sprite{.shape = emitter.shape,
                      .centre = place,
                      .right = (right * std::cos(roll) + up * std::sin(roll)) * halfWidth,
                      .up = (up * std::cos(roll) - right * std::sin(roll)) * halfWidth * emitter.stretch,
                      .color = glm::mix(emitter.color, emitter.endColor, share) * playing.tint,
                      .glow = emitter.glow,
                      .core = emitter.core,
                      .order = playing.order};
    sprite.color.a *= SampleCurve(emitter.fade, share);
    // Raised by half its height, so that an unrolled sprite stands on its place. This comes before
    // BringForward, which scales from the final centre.
    if (emitter.facing == Emitter::Facing::Upright)
        sprite.centre += sprite.up;
    BringForward(sprite, list.eye[3], emitter.front * scale);
    list.sprites.push_back(sprite);
}

}  // namespace

float Emitter::Duration() const
{
    // The last birth comes a little before delay + over, so this is an upper limit: 0.2 + 1 + 0.5
    // gives 1.7 seconds.
    return loop ? std::numeric_limits<float>::infinity() : delay + over + life.high;
}

void Emitter::Draw(const Playing& playing, DrawList& list) const
{
    for (int particle = 0; particle < count; ++particle) {
        // Births are spread over the time "over": with 4 particles and 1 second they come at 0,
        // 0.25, 0.5 and 0.75 after the delay.
        const float sinceBirth = playing.time - delay - over * static_cast<float>(particle) / static_cast<float>(count);
        if (sinceBirth < 0)
            continue;
        // A round lasts the longest life. With lives up to 2 seconds, 5 seconds after birth is
        // round 2 at age 1; a particle with a life of 1.5 is gone for the last half second of each
        // round.
        const float round = loop ? std::floor(sinceBirth / life.high) : 0;
        Chances chances(playing.seed, particle, static_cast<std::uint32_t>(round));
        const Flight flight(*this, particle, chances);
        // Rounding can put the start of the round just past the present, so the age is held at
        // zero or above.
        DrawParticle(*this, playing, flight, std::max(sinceBirth - round * life.high, 0.0f), chances, list);
    }
}

}  // namespace engine
