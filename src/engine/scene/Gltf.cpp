/*
 * Parses a binary glTF file and converts it to ModelData in the engine's mirrored space. ReadGltf
 * lets tinygltf parse the bytes, then GltfReader walks the nodes of one scene, reading mesh parts
 * on the way, and after that the skin and the clips. The nodes must come first, because joints and
 * channels name nodes by the file's numbering and find ours through m_NodePlaces. Numbers of
 * whatever stored type pass through ReadAccessor, which checks their extent. Broken content ends
 * in a ContentError: directly through Require, or by way of the std::out_of_range that at()
 * throws.
 */
#include "engine/base/ContentError.h"
#include "engine/scene/ModelData.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>

namespace engine {
namespace {

// glTF is right-handed; mirroring x gives our space. Seen through a left-handed camera the triangles
// keep their winding.
const Vec4 MirrorPoint{-1, 1, 1, 1};
// Mirroring x keeps the sense of a turn about x and reverses turns about y and z, so those two
// parts of the quaternion change sign.
const Vec4 MirrorRotation{1, -1, -1, 1};

// Copied with memcpy because the bytes need not be aligned for T. A normalized integer is divided
// by its type's largest value: an unsigned byte of 51 becomes 0.2.
template <class T>
double ReadAs(const unsigned char* bytes, bool normalized)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, accessor.normalized);
    default: return ReadAs<float>(bytes, false);
    }
}

// Only the numbers present overwrite the fallback. An empty list, which is how tinygltf shows a
// property left out, returns it whole, and three numbers leave its w alone.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback)
{
    std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), 4), &fallback.x);
    return fallback;
}

// A zero vector stays zero, where normalizing it would give NaN.
Vec3 Direction(Vec3 vector)
{
    return vector == Vec3(0) ? vector : glm::normalize(vector);
}

// Expects the normals to start at zero and the indices to be in range; ReadVertices and
// ReadIndices see to both. Corners that share a vertex share its normal.
void AddSmoothNormals(ModelPart& part)
{
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        ModelVertex& a = part.vertices[part.indices[i]];
        ModelVertex& b = part.vertices[part.indices[i + 1]];
        ModelVertex& c = part.vertices[part.indices[i + 2]];
        // The cross product is as long as twice the triangle's area, so large triangles weigh
        // more. Its factors are in reverse order because the positions are already mirrored: a
        // (0,0,0), b (-1,0,0), c (0,1,0) gives +z, as the unmirrored triangle does in the usual
        // order.
        for (ModelVertex* corner : {&a, &b, &c})
            corner->normal += glm::cross(c.position - a.position, b.position - a.position);
    }
    for (ModelVertex& vertex : part.vertices)
        vertex.normal = Direction(vertex.normal);
}

// Gives all vertices at one place a common direction, even where a hard edge gives them different
// normals. The three vertices at a cube's corner, with normals along x, y and z, all get the
// diagonal. It adds up the normals, so they must be final.
void AddOutwardDirections(ModelPart& part)
{
    const auto placeOf = [](const ModelVertex& vertex) {
        constexpr float StepsPerUnit = 10000;
        // Whole steps make positions that differ by a trifle share a key: 1.00002 and 1.00004 both
        // become 10000.
        const glm::ivec3 place = glm::round(vertex.position * StepsPerUnit);
        return std::array{place.x, place.y, place.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const ModelVertex& vertex : part.vertices)
        sums.try_emplace(placeOf(vertex), 0.0f).first->second += vertex.normal;
    for (ModelVertex& vertex : part.vertices)
        vertex.outward = Direction(sums[placeOf(vertex)]);
}

// Needs at least one vertex, which holds because ReadAccessor refuses an empty accessor.
Bounds BoundsOf(const std::vector<ModelVertex>& vertices)
{
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const ModelVertex& vertex : vertices)
        bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
    return bounds;
}

// Turns a parsed glTF file into ModelData. An index that points nowhere throws std::out_of_range.
class GltfReader {
public:
    // Both are kept as references and must outlive the reader.
    GltfReader(const tinygltf::Model& file, const std::string& path) : m_File(file), m_Path(path) {}

    // To be called once for a reader, since it moves the finished model out at the end.
    ModelData Read()
    {
        // tinygltf sets the default scene to -1 when the file names none; the first scene is taken
        // then.
        for (const int root : m_File.scenes.at(std::max(m_File.defaultScene, 0)).nodes)
            ReadNode(root, -1);
        Require(m_File.skins.size() <= 1, "a model has at most one skin");
        for (const tinygltf::Skin& skin : m_File.skins)
            ReadSkin(skin);
        for (const tinygltf::Animation& animation : m_File.animations)
            m_Model.clips.push_back(ReadClip(animation));
        return std::move(m_Model);
    }

private:
    void Require(bool holds, std::string_view reason) const
    {
        if (!holds)
            throw ContentError({m_Path}, reason);
    }

    // Every element as vectors of four (a matrix is four of them), filled up with 0, 0, 0, 1.
    std::vector<Vec4> ReadAccessor(int index) const
    {
        // References left out are -1 in tinygltf. Converted to an unsigned index that is huge, so
        // at() throws for them too.
        const tinygltf::Accessor& accessor = m_File.accessors.at(index);
        const tinygltf::BufferView& view = m_File.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = m_File.buffers.at(view.buffer).data;
        const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own numbers, not a full stride: 3 positions of 12 bytes
        // at a stride of 16 take 2 * 16 + 12 = 44 bytes. The start is compared before it is
        // subtracted, as the unsigned difference would wrap around.
        Require(stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() && start <= bytes.size() &&
                    (accessor.count - 1) * stride + numbers * numberSize <= bytes.size() - start,
                "an accessor is empty or reaches beyond its buffer");

        // Rounded up, so that 1 to 4 numbers take one vector and the 16 of a matrix take four. In
        // a matrix, number 6 lands in column 1, row 2.
        const size_t columns = (numbers + 3) / 4;
        std::vector<Vec4> values(accessor.count * columns, Vec4(0, 0, 0, 1));
        for (size_t i = 0; i < accessor.count; ++i) {
            for (int n = 0; n < numbers; ++n)
                values[i * columns + n / 4][n % 4] = ReadNumber(&bytes[start + i * stride + n * numberSize], accessor);
        }
        return values;
    }

    // Goes depth first and adds a node before its children, so a parent's index is smaller than
    // theirs. If root 5 has child 2, they get places 0 and 1.
    void ReadNode(int index, int parent)
    {
        const tinygltf::Node& node = m_File.nodes.at(index);
        const int place = static_cast<int>(m_Model.nodes.size());
        // A node met a second time is refused. This also ends the recursion when nodes form a
        // loop.
        Require(m_NodePlaces.emplace(index, place).second, "a node has two parents");
        Require(node.matrix.empty(), "a node has a matrix instead of translation, rotation and scale");

        const Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
        m_Model.nodes.push_back({node.name, parent});
        // The file stores a quaternion as x, y, z, w, while the constructor takes w first. Scale
        // stays as it is, since mirroring an axis does not change the stretch along it.
        m_Model.restPose.push_back({ToVector(node.translation, Vec4(0)) * MirrorPoint,
                                    Quat(rotation.w, rotation.x, rotation.y, rotation.z),
                                    ToVector(node.scale, Vec4(1))});
        if (node.mesh >= 0) {
            // Each primitive becomes a part of its own, and a mesh used by two nodes is read once
            // for each of them.
            for (const tinygltf::Primitive& primitive : m_File.meshes.at(node.mesh).primitives)
                m_Model.parts.push_back(ReadPart(primitive, {.node = place, .skinned = node.skin >= 0}));
        }
        for (const int child : node.children)
            ReadNode(child, place);
    }

    // Takes a part with only its node and skinning set and fills in the rest. The material's name
    // alone selects the shading, and its base colour is worked into the vertices.
    ModelPart ReadPart(const tinygltf::Primitive& primitive, ModelPart part) const
    {
        static const std::map<std::string, Shading> Shadings = {
            {"toon", Shading::Toon}, {"flat", Shading::Flat}, {"unlit", Shading::Unlit}, {"glow", Shading::Glow}};
        const tinygltf::Material& material = m_File.materials.at(primitive.material);
        Require(Shadings.contains(material.name), "a material is not named toon, flat, unlit or glow");
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
        part.shading = Shadings.at(material.name);
        part.translucent = part.shading == Shading::Glow || material.alphaMode == "BLEND";
        part.vertices = ReadVertices(primitive, ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        part.indices = ReadIndices(primitive, part.vertices.size());
        part.bounds = BoundsOf(part.vertices);
        // Making normals needs the vertices and the indices, and the outward directions need the
        // normals, so these steps must stay in this order.
        if (!primitive.attributes.contains("NORMAL"))
            AddSmoothNormals(part);
        if (part.shading == Shading::Toon)
            AddOutwardDirections(part);
        return part;
    }

    // The number of positions sets the number of vertices. Attributes left out get a neutral value
    // for each vertex; one that is shorter than the positions makes at() throw.
    std::vector<ModelVertex> ReadVertices(const tinygltf::Primitive& primitive, Vec4 baseColor) const
    {
        const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const auto attribute = [&](const char* name, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector(positions.size(), fallback)
                                                       : ReadAccessor(found->second);
        };
        const std::vector<Vec4> normals = attribute("NORMAL", Vec4(0));
        const std::vector<Vec4> colors = attribute("COLOR_0", Vec4(1));
        const std::vector<Vec4> joints = attribute("JOINTS_0", Vec4(0));
        const std::vector<Vec4> weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        std::vector<ModelVertex> vertices(positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            // Colours are linear in the file and are stored as sRGB from 0 to 255: a linear 0.5
            // becomes 188. Alpha is only scaled, so 0.2 becomes 51. The joint numbers are clamped
            // to stay below MaxJoints.
            vertices[i] = {.position = positions[i] * MirrorPoint,
                           .normal = normals.at(i) * MirrorPoint,
                           .color = glm::round(glm::convertLinearToSRGB(colors.at(i) * baseColor) * 255.0f),
                           .joints = glm::clamp(joints.at(i), 0.0f, ModelData::MaxJoints - 1.0f),
                           .weights = weights.at(i)};
        }
        return vertices;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertexCount) const
    {
        std::vector<std::uint32_t> indices;
        // Without indices the vertices are used in the order in which they come, three to a
        // triangle.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        for (const Vec4& index : ReadAccessor(primitive.indices)) {
            // AddSmoothNormals looks vertices up without a check of its own and relies on this
            // one.
            Require(index.x >= 0 && index.x < static_cast<float>(vertexCount), "an index names no vertex");
            indices.push_back(static_cast<std::uint32_t>(index.x));
        }
        return indices;
    }

    // Keeps the joints in the skin's order, because the vertices refer to them by their position
    // in that list.
    void ReadSkin(const tinygltf::Skin& skin)
    {
        Require(!skin.joints.empty() && skin.joints.size() <= ModelData::MaxJoints, "a skin needs 1 to 24 joints");
        const std::vector<Vec4> columns = ReadAccessor(skin.inverseBindMatrices);
        const Mat4 mirror = Compose(Vec3(0), NoRotation, MirrorPoint);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const Mat4 bind(columns.at(4 * i), columns.at(4 * i + 1), columns.at(4 * i + 2), columns.at(4 * i + 3));
            // The mirror is its own inverse, so placing it on both sides carries the matrix over
            // to our space: a shift of 2 along x becomes a shift of -2.
            m_Model.joints.push_back({m_NodePlaces.at(skin.joints[i]), mirror * bind * mirror});
        }
    }

    Clip ReadClip(const tinygltf::Animation& animation) const
    {
        Clip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            clip.channels.push_back(ReadChannel(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts as long as its longest channel. There is always a last time to read,
            // since an empty accessor is refused.
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
        return clip;
    }

    ClipChannel ReadChannel(const tinygltf::AnimationChannel& source, const tinygltf::AnimationSampler& sampler) const
    {
        using enum ClipChannel::Property;
        ClipChannel channel{.node = m_NodePlaces.at(source.target_node), .stepped = sampler.interpolation == "STEP"};
        // Translations are mirrored like points, which is the case assumed until the path says
        // otherwise.
        Vec4 mirror = MirrorPoint;
        if (source.target_path == "rotation") {
            channel.property = Rotation;
            mirror = MirrorRotation;
        } else if (source.target_path == "scale") {
            channel.property = Scale;
            mirror = Vec4(1);
        }
        for (const Vec4& time : ReadAccessor(sampler.input))
            channel.times.push_back(time.x);
        for (const Vec4& value : ReadAccessor(sampler.output))
            channel.values.push_back(value * mirror);
        // A cubic spline stores three values for each key, so 10 times come with 30 values and the
        // counts differ. Weights for a single morph target would match in number, and are
        // therefore refused by name.
        Require(source.target_path != "weights" && channel.times.size() == channel.values.size(),
                "a clip uses morph targets or splines");
        return channel;
    }

    const tinygltf::Model& m_File;
    const std::string& m_Path;
    ModelData m_Model;
    std::map<int, int> m_NodePlaces;  // from the file's numbering to ours, in which parents come first
};

}  // namespace

ModelData ReadGltf(std::string_view bytes, const std::string& path)
{
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        throw ContentError({path}, "not a binary glTF file: " + error);
    // All the unchecked references of the file meet here: whichever at() fails while reading, the
    // caller gets a ContentError with the path.
    try {
        return GltfReader(file, path).Read();
    } catch (const std::out_of_range&) {
        throw ContentError({path}, "it refers to a scene, node, material or accessor that it does not have");
    }
}

}  // namespace engine
