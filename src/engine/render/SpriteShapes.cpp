/*
 * Paints every sprite shape into one image from formulas, once, on first use. A recipe pairs a
 * depth function, positive inside the shape and negative outside, with the depths at which edge,
 * heart and rim change over. Paint evaluates it at each pixel of a cell and turns the depth into
 * the three channels. The functions are built from a few helpers: the maximum of two depths joins
 * shapes, the minimum keeps what they share.
 */
#include "engine/render/SpriteShapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int CellSize = 256;
constexpr float Turn = glm::two_pi<float>();

// Each shape is a function that says how deep inside it a point of the square from -1 to 1 lies.

float Circle(Vec2 p, Vec2 centre, float radius)
{
    return radius - glm::distance(p, centre);
}

float Hoop(Vec2 p, float radius, float halfWidth)
{
    // Depth peaks at halfWidth on the circle itself and falls off on both sides.
    return halfWidth - std::abs(glm::length(p) - radius);
}

// A line whose half width changes from one end to the other.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float fromWidth, float toWidth)
{
    // This is how far along the line the nearest point lies, clamped so that the ends are round.
    // The two ends must differ, or this divides zero by zero.
    const float share = std::clamp(glm::dot(p - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
    return Circle(p, glm::mix(from, to, share), std::lerp(fromWidth, toWidth, share));
}

// Folds the plane like a paper snowflake, so that what is drawn just right of the y axis shows on every arm.
Vec2 Fold(Vec2 p, float arms)
{
    // The angle is measured from the y axis. With 4 arms a point at 80 degrees is 10 short of the
    // arm at 90, so it folds to 10; angles after folding run from 0 to half the gap between arms.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), Turn / arms));
    return glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
}

float Dot(Vec2 p)
{
    return Circle(p, {0, 0}, 0.48f);
}

float Disc(Vec2 p)
{
    return Circle(p, {0, 0}, 0.8f);
}

float Spark(Vec2 p)
{
    // Powers below 1 bend the sides inwards: the edge reaches 0.96 along the axes but only about
    // 0.27 in x and y on the diagonals.
    return (0.98f - std::pow(std::abs(p.x), 0.55f) - std::pow(std::abs(p.y), 0.55f)) * 0.3f;
}

float Star(Vec2 p)
{
    // One straight edge, folded five times. It starts at the tip, 0.92 from the middle, and meets
    // its mirror image in a notch about 0.48 out.
    return glm::dot(Vec2(0, 0.92f) - Fold(p, 5), Vec2(0.88f, 0.47f));
}

float Ring(Vec2 p)
{
    return Hoop(p, 0.86f, 0.055f);
}

float Streak(Vec2 p)
{
    return (1 - glm::length(Vec2(std::abs(p.x) + 0.6f, p.y * 0.85f))) * 2;
}

float Flame(Vec2 p)
{
    // The sway vanishes at y = -0.6 and grows with height, so the base stays put while the tips
    // bend.
    const Vec2 swayed(p.x + 0.12f * std::sin(p.y * 4.5f) * (p.y + 0.6f), p.y);
    return std::max({Stroke(swayed, {0, -0.35f}, {0, 0.9f}, 0.52f, 0.01f),
                     Stroke(swayed, {-0.2f, -0.35f}, {-0.55f, 0.35f}, 0.34f, 0.01f),
                     Stroke(swayed, {0.2f, -0.4f}, {0.6f, 0.15f}, 0.3f, 0.01f)});
}

float Leaf(Vec2 p)
{
    // Mirroring x makes this the overlap of two circles, 0.44 wide to each side and pointed at
    // about 0.9 above and below.
    return Circle({std::abs(p.x), p.y}, {-0.7f, 0}, 1.14f);
}

float Puff(Vec2 p)
{
    // The absolute cosine repeats every 72 degrees, which gives five lobes between radius 0.72 and
    // 0.92.
    return 0.72f + 0.2f * std::abs(std::cos(2.5f * std::atan2(p.x, p.y))) - glm::length(p);
}

float Shard(Vec2 p)
{
    const float across = std::abs(p.x);
    return std::min((0.92f - p.y) * 0.45f - across * 0.9f, (p.y + 0.92f) * 0.8f - across * 0.65f);
}

float Slash(Vec2 p)
{
    // Inside one circle but outside a lower, larger one: a crescent that on the y axis runs from
    // 0.62 to 0.92.
    return std::min(Circle(p, {0, 0}, 0.92f), -Circle(p, {0, -0.36f}, 0.98f));
}

float Cross(Vec2 p)
{
    return Stroke(Fold(p, 4), {0, 0}, {0, 0.62f}, 0.27f, 0.27f);
}

float Rune(Vec2 p)
{
    const Vec2 arm = Fold(p, 6);
    // The fold at 30 degrees cuts the stroke short, and its mirror images close into a six-pointed
    // star. The small circles, folded twelve times, sit between the two outer hoops.
    return std::max({Hoop(p, 0.92f, 0.026f), Hoop(p, 0.72f, 0.016f), Hoop(p, 0.22f, 0.016f),
                     Stroke(arm, {0, 0.72f}, {0.36f, 0.1f}, 0.016f, 0.016f), Circle(Fold(p, 12), {0, 0.815f}, 0.04f)});
}

float Beam(Vec2 p)
{
    // The sides close in along a parabola and meet near y = 0.65. The second term climbs steeply,
    // so that the foot fades in over a short stretch instead of being cut off by the cell.
    return std::min((0.6f - std::abs(p.x)) - 0.22f * (p.y + 1) * (p.y + 1), (p.y + 0.97f) * 6 - 0.35f);
}

float Bolt(Vec2 p)
{
    return std::max(
        {Stroke(p, {0.3f, 0.92f}, {-0.35f, 0.3f}, 0.03f, 0.15f), Stroke(p, {-0.35f, 0.3f}, {0.35f, 0.1f}, 0.15f, 0.15f),
         Stroke(p, {0.35f, 0.1f}, {-0.2f, -0.42f}, 0.15f, 0.11f),
         Stroke(p, {-0.2f, -0.42f}, {0.2f, -0.52f}, 0.11f, 0.1f), Stroke(p, {0.2f, -0.52f}, {0, -0.95f}, 0.1f, 0.01f)});
}

float Rays(Vec2 p)
{
    const Vec2 arm = Fold(p, 12);
    // Each ray widens in proportion to its distance from the middle. With this shape's blur of
    // 0.33, the second term fades the rays out between 0.29 and 0.95.
    return std::min((arm.y * 0.12f - arm.x) * 12, 0.62f - arm.y);
}

float Arrow(Vec2 p)
{
    const Vec2 half(std::abs(p.x), p.y);
    return std::max({Stroke(half, {0, -0.85f}, {0, 0.6f}, 0.04f, 0.04f),
                     std::min((0.95f - p.y) * 0.42f - half.x * 0.9f, p.y - 0.52f),
                     Stroke(half, {0, -0.5f}, {0.13f, -0.7f}, 0.05f, 0.05f),
                     Stroke(half, {0, -0.68f}, {0.13f, -0.88f}, 0.05f, 0.05f)});
}

float Drop(Vec2 p)
{
    return Stroke(p, {0, 0.35f}, {0, -0.9f}, 0.52f, 0.02f);
}

float Chevron(Vec2 p)
{
    return Stroke({std::abs(p.x), p.y}, {0, 0.4f}, {0.65f, -0.3f}, 0.26f, 0.22f);
}

float Flake(Vec2 p)
{
    const Vec2 arm = Fold(p, 6);
    return std::max(Stroke(arm, {0, 0}, {0, 0.85f}, 0.11f, 0.07f),
                    Stroke(arm, {0, 0.46f}, {0.22f, 0.66f}, 0.07f, 0.06f));
}

struct Recipe {
    float (*depth)(Vec2);
    float blur;       // how far the edge fades either way
    float coreDepth;  // where the heart is half white
    float rim = 0;    // the width of the darker edge that keeps it readable on bright ground
};

constexpr float Crisp = 0.012f;
// Indexed by the value of SpriteShape, so the order must follow that enum. An entry left out at
// the end would hold a null function, which Paint would call.
constexpr std::array<Recipe, static_cast<size_t>(SpriteShape::Count)> Recipes = {{
    {Dot, 0.48f, 0.3f},
    {Disc, 0.04f, 0.45f},
    {Spark, Crisp, 0.09f},
    {Star, Crisp, 0.24f, 0.08f},
    {Ring, 0.02f, 0.04f},
    {Streak, 0.06f, 0.45f},
    {Flame, 0.02f, 0.28f, 0.08f},
    {Leaf, Crisp, 0.3f, 0.08f},
    {Puff, 0.02f, 0.24f, 0.06f},
    {Shard, Crisp, 0.24f, 0.06f},
    {Slash, Crisp, 0.08f, 0.02f},
    {Cross, Crisp, 0.2f, 0.09f},
    {Rune, Crisp, 0.02f},
    {Beam, 0.33f, 0.36f},
    {Bolt, 0.02f, 0.1f, 0.045f},
    {Rays, 0.33f, 0.4f},
    {Arrow, Crisp, 0.09f},
    {Drop, 0.02f, 0.32f, 0.07f},
    {Chevron, Crisp, 0.18f, 0.08f},
    {Flake, Crisp, 0.06f},
}};

void Paint(const Recipe& recipe, Image& sheet, int left, int bottom)
{
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < CellSize; ++x) {
            // Samples lie at pixel centres: x from 0 to 255 maps to -0.996 up to 0.996, symmetric
            // about 0.
            const float depth = recipe.depth((Vec2(x, y) + 0.5f) * (2.0f / CellSize) - 1.0f);
            std::uint8_t* pixel = sheet.At(left + x, bottom + y);
            pixel[0] = std::lround(255 * glm::smoothstep(-recipe.blur, recipe.blur, depth));
            // Green starts at half of coreDepth, is 50% at coreDepth and full at one and a half
            // times it.
            pixel[1] = std::lround(255 * glm::smoothstep(0.5f * recipe.coreDepth, 1.5f * recipe.coreDepth, depth));
            // A rim of 0.08 gives full blue up to depth 0.068 and none from 0.092. Without the
            // test, a rim of 0 would still darken the outer half of the soft edge.
            if (recipe.rim > 0)
                pixel[2] = std::lround(255 * (1 - glm::smoothstep(recipe.rim - Crisp, recipe.rim + Crisp, depth)));
        }
    }
}

Image PaintSheet()
{
    Image sheet(ShapeSheetColumns * CellSize, ShapeSheetRows * CellSize);
    for (int shape = 0; shape < static_cast<int>(Recipes.size()); ++shape)
        Paint(Recipes[shape], sheet, shape % ShapeSheetColumns * CellSize, shape / ShapeSheetColumns * CellSize);
    return sheet;
}

}  // namespace

const Image& ShapeSheet()
{
    // Painting is slow enough to do just once; callers share this image for the rest of the
    // program.
    static const Image Sheet = PaintSheet();
    return Sheet;
}

}  // namespace engine
