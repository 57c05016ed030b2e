#pragma once

#include "pack/mesh/Mesh.h"

#include <span>

// The shapes that everything else is put together from. They come white and without normals: shade them
// once they have their proportions.
namespace pack {

constexpr glm::vec2 FullCircle{0, 360};
constexpr glm::vec2 PoleToPole{-90, 90};

// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. `arc` is in degrees
// from the front towards the right.
Mesh Lathe(std::span<const glm::vec2> profile, int sides, glm::vec2 arc = FullCircle);

// A ball of radius 1, or the part of it between two latitudes.
Mesh Ball(int sides, glm::vec2 latitudes = PoleToPole, glm::vec2 arc = FullCircle);

// Stands on the origin and is closed at both ends.
Mesh Cone(float radius, float topRadius, float height, int sides);

// Centred on the origin, with its edges rounded off by `rounding`.
Mesh RoundedBox(const glm::vec3& extent, float rounding);

// Follows a path of (x, y, z, radius) points and has blunt ends. `squash` scales its thickness along the
// direction nearest to z.
Mesh Tube(std::span<const glm::vec4> path, int sides, float squash = 1);

// An outline in the xy plane, given a thickness. Its faces are smaller than its rim by `bevel`. With no depth it
// is a single face that looks along z. Empty if the outline crosses itself.
Mesh Extrusion(std::span<const glm::vec2> outline, float depth, float bevel);

// A single face of radius 1 that looks along z, cut into rings so that it can be wrapped. `arc` is in degrees
// from the top towards the right.
Mesh Disc(int sides, int rings, glm::vec2 arc = FullCircle);

// A faceted lump of about radius 1: 20 faces, four times as many for each level of `detail`.
Mesh Rock(unsigned seed, float roughness, int detail);

// A curve through the points, with `steps` segments from each to the next.
std::vector<glm::vec4> Curve(std::span<const glm::vec4> points, int steps, bool closed = false);

}  // namespace pack
