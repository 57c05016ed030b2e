/*
 * Builds every model shader from one vertex and one fragment source, with #define lines that
 * select the paint and skinning. The vertex stage places, tints and greys a vertex, then hands a
 * single colour, vColor, to the fragment stage. Its alpha depends on the paint: for toon it
 * carries the cosine between normal and sun, and for glow it is zero, so that premultiplied
 * blending adds the light without covering anything. Toon and outline leave out the fog.
 */
#include "engine/render/ModelShaders.h"

#include "engine/scene/ModelData.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

// All that can be is worked out for each vertex: a software renderer pays dearly for every line of a
// fragment shader.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 outward;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 viewProjection;
uniform mat4 model;
uniform vec4 jointRows[3 * MAX_JOINTS];
uniform vec4 tint;
uniform float flash;
uniform float grey;
uniform vec3 sun;
uniform vec3 light;
uniform vec3 shade;
uniform vec3 fogColor;
uniform vec2 fogRange;
out vec4 vColor;

const float OutlineWidth = 0.009;
const vec3 Ink = vec3(0.11, 0.08, 0.2);

mat3x4 Joint(float joint, float weight) {
    int row = 3 * int(joint);
    return mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]) * weight;
}

void main() {
#ifdef SKINNED
    mat4x3 placing = transpose(Joint(joints.x, weights.x) + Joint(joints.y, weights.y) +
                               Joint(joints.z, weights.z) + Joint(joints.w, weights.w));
#else
    mat4x3 placing = mat4x3(model);
#endif
    vec3 place = placing * vec4(position, 1.0);
    gl_Position = viewProjection * vec4(place, 1.0);
    float fog = clamp((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    vec4 paint = color * tint;
    paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), grey);

#if defined(TOON)
    vColor = vec4(mix(paint.rgb, vec3(1.5), flash), dot(normalize(placing * vec4(normal, 0.0)), sun));
#elif defined(OUTLINE)
    vec3 push = placing * vec4(outward, 0.0);
    float width = OutlineWidth * color.a;
    gl_Position += viewProjection * vec4(push * (width / max(length(push), 0.5)), 0.0);
    vColor = vec4(mix(Ink, paint.rgb, 0.16), 1.0);
#elif defined(GLOW)
    vColor = vec4(paint.rgb * paint.a * (1.0 - fog), 0.0);
#else
#ifdef FLAT
    paint.rgb *= mix(shade, light, smoothstep(-0.35, 0.8, dot(normalize(placing * vec4(normal, 0.0)), sun)));
#endif
    vColor = vec4(mix(mix(paint.rgb, vec3(1.0), flash), fogColor, fog), 1.0) * paint.a;
#endif
})";

// Toon light falls in three bands with soft edges between them. A cosine below 0 gives Shade, one
// of 0.3 gives steps of 1 and 0 and so Middle, and one above 0.6 gives Light. The other paints
// pass through unchanged.
constexpr std::string_view FragmentSource = R"(
in vec4 vColor;
out vec4 result;

const vec3 Shade = vec3(0.68, 0.63, 0.84);
const vec3 Middle = vec3(0.92, 0.88, 0.92);
const vec3 Light = vec3(1.05, 1.02, 0.97);

void main() {
#ifdef TOON
    vec2 steps = smoothstep(vec2(0.0, 0.48), vec2(0.14, 0.6), vColor.aa);
    result = vec4(vColor.rgb * (Shade + (Middle - Shade) * steps.x + (Light - Middle) * steps.y), 1.0);
#else
    result = vColor;
#endif
})";

}  // namespace

Shader MakeModelShader(ModelPaint paint, bool skinned)
{
    // Indexed by the paint's value, so the names must keep the order of ModelPaint. Neither source
    // tests UNLIT: it takes the last branch without the shading of FLAT.
    constexpr std::array Names = {"TOON", "OUTLINE", "FLAT", "UNLIT", "GLOW"};
    // MAX_JOINTS sizes jointRows, at three rows for each joint.
    return {VertexSource, FragmentSource,
            fmt::format("#define MAX_JOINTS {}\n#define {}\n{}", ModelData::MaxJoints,
                        Names[static_cast<size_t>(paint)], skinned ? "#define SKINNED" : "")};
}

}  // namespace engine
