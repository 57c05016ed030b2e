#pragma once

#include "engine/base/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Shading { Toon, Flat, Unlit, Glow };

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec3 outward{0};  // shared by all vertices at one place, so that an outline does not tear at hard edges
    glm::u8vec4 color{255};
    glm::u8vec4 joints{0};
    Vec4 weights{1, 0, 0, 0};
};

// A box along the axes.
struct Bounds {
    Vec3 low{0};
    Vec3 high{0};
};

// Triangles that are drawn in one call.
struct ModelPart {
    int node = 0;
    bool skinned = false;
    Shading shading = Shading::Flat;
    bool translucent = false;
    Bounds bounds;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct NodePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// Where each node of a model stands in its parent.
using Pose = std::vector<NodePose>;

struct ModelNode {
    std::string name;
    int parent = -1;  // always an earlier node
};

struct Joint {
    int node = 0;
    Mat4 inverseBind{1};
};

// The keys of one property of one node.
struct ClipChannel {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Position;
    bool stepped = false;
    std::vector<float> times;
    std::vector<Vec4> values;
};

struct Clip {
    std::string name;
    float length = 0;
    std::vector<ClipChannel> channels;
};

// Everything in one model file, in the game's own space. Shared by all copies of the model.
struct ModelData {
    static constexpr size_t MaxJoints = 24;

    std::vector<ModelNode> nodes;
    Pose restPose;
    std::vector<ModelPart> parts;
    std::vector<Joint> joints;
    std::vector<Clip> clips;

    const Clip* FindClip(std::string_view name) const;
    Pose Sample(const Clip& clip, float time) const;

    // Each node's place in the model.
    std::vector<Mat4> Place(const Pose& pose) const;
};

// Reads a binary glTF file. Throws ContentError, naming `path`.
ModelData ReadGltf(std::string_view bytes, const std::string& path);

Pose BlendPoses(Pose from, const Pose& to, float share);

}  // namespace engine
