/*
 * Encodes meshes and clips as binary glTF, gathered in one tinygltf model before it is written.
 * Document's constructor lays down the joints' nodes, the skin and the first mesh; AddPiece then
 * adds primitives to that same mesh, and AddClip adds animations that name their nodes by joint
 * number. Vertices, indices and samples pass through Store, which appends them to a single buffer
 * and hands back an accessor's index. Encode comes last, since it writes the model as it stands.
 */
#include "pack/mesh/Gltf.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/packing.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

glm::vec3 RightHanded(const glm::vec3& vector)
{
    return {-vector.x, vector.y, vector.z};
}

// As x, y, z, w.
glm::vec4 RightHanded(const glm::quat& rotation)
{
    // Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y,
    // (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

std::vector<double> Doubles(const glm::vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

template <typename Items, typename Field>
auto Column(const Items& items, Field field)
{
    std::vector<decltype(field(items.front()))> column(items.size());
    std::ranges::transform(items, column.begin(), field);
    return column;
}

// Fills a glTF document from one mesh. Joint n is node n, and the node of the mesh follows them.
class Document {
public:
    explicit Document(const Mesh& mesh) : m_Mesh(mesh)
    {
        m_Model.asset.generator = "evermarch-pack";
        m_Model.buffers.emplace_back();
        m_Model.scenes.emplace_back();
        m_Model.defaultScene = 0;
        // The joints go first because they must take the nodes from 0 up, and because AddMesh and
        // StoreVertices look at the skins to decide whether to write a skinned mesh.
        if (!mesh.joints.empty())
            AddSkin();
        AddMesh();
    }

    void AddPiece(const Mesh& piece)
    {
        for (std::size_t material = 0; material < MaterialNames.size(); ++material)
            AddPrimitive(piece, static_cast<Material>(material));
    }

    void AddClip(const Clip& clip)
    {
        m_Model.animations.emplace_back().name = clip.name;
        const int times = Store(clip.times, TINYGLTF_TYPE_SCALAR);
        // glTF asks for the bounds of the key times. The times rise, so the first and the last are
        // the bounds, and a clip needs at least one.
        m_Model.accessors[times].minValues = {clip.times.front()};
        m_Model.accessors[times].maxValues = {clip.times.back()};
        for (int joint = 0; joint < static_cast<int>(clip.tracks.size()); ++joint) {
            const auto addChannel = [&](const char* path, int type, auto field) {
                const auto values = Column(clip.tracks[joint], field);
                // The rest goes through the same conversion as the samples, so for a translation
                // it is the joint's rest offset rather than zero. A track that equals it
                // throughout needs no channel, as the node already stands there.
                const auto rest = field(JointPose{});
                if (std::ranges::any_of(values, [&](const auto& value) { return value != rest; }))
                    AddChannel(joint, path, times, Store(values, type));
            };
            addChannel("translation", TINYGLTF_TYPE_VEC3,
                       [&](const JointPose& pose) { return RightHanded(RestOffset(joint) + pose.offset); });
            addChannel("rotation", TINYGLTF_TYPE_VEC4,
                       [](const JointPose& pose) { return RightHanded(pose.rotation); });
            addChannel("scale", TINYGLTF_TYPE_VEC3, [](const JointPose& pose) { return pose.scale; });
        }
    }

    std::string Encode()
    {
        std::ostringstream bytes;
        if (!tinygltf::TinyGLTF{}.WriteGltfSceneToStream(&m_Model, bytes, false, true))
            throw std::runtime_error("cannot encode a model");
        return std::move(bytes).str();
    }

private:
    // Returns the accessor of the stored values.
    template <typename Value>
    int Store(const std::vector<Value>& values, int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT, int target = 0)
    {
        // Views follow each other without padding. A colour of three 16-bit numbers, 6 bytes,
        // would leave the next view's floats off a multiple of 4; four of them take 8.
        static_assert(sizeof(Value) % 4 == 0, "keeps every view aligned");
        const std::span bytes{reinterpret_cast<const unsigned char*>(values.data()), values.size() * sizeof(Value)};
        std::vector<unsigned char>& data = m_Model.buffers.front().data;

        tinygltf::BufferView& view = m_Model.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        view.target = target;
        data.insert(data.end(), bytes.begin(), bytes.end());

        tinygltf::Accessor& accessor = m_Model.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(m_Model.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = component;
        accessor.count = values.size();
        return static_cast<int>(m_Model.accessors.size()) - 1;
    }

    // glTF places a node relative to its parent. With a pivot at (1, 5, 0) and the parent's at (0,
    // 3, 0), the offset is (1, 2, 0).
    glm::vec3 RestOffset(int index) const
    {
        const Joint& joint = m_Mesh.joints[index];
        return joint.parent == NoJoint ? joint.pivot : joint.pivot - m_Mesh.joints[joint.parent].pivot;
    }

    void AddSkin()
    {
        tinygltf::Skin& skin = m_Model.skins.emplace_back();
        // Made in one go, since Bind puts a parent after its children, and the loop below may need
        // the parent's node before its turn.
        m_Model.nodes.resize(m_Mesh.joints.size());
        for (int index = 0; index < static_cast<int>(m_Mesh.joints.size()); ++index) {
            const Joint& joint = m_Mesh.joints[index];
            m_Model.nodes[index].name = joint.name;
            m_Model.nodes[index].translation = Doubles(RightHanded(RestOffset(index)));
            (joint.parent == NoJoint ? m_Model.scenes.front().nodes : m_Model.nodes[joint.parent].children)
                .push_back(index);
            skin.joints.push_back(index);
        }
        // Takes a point from the mesh's space straight to the joint's, hence the whole pivot and
        // not the offset from the parent. No joint is turned at rest, so a move is enough.
        const auto unbind = [](const Joint& joint) { return Placement(-RightHanded(joint.pivot)); };
        skin.inverseBindMatrices = Store(Column(m_Mesh.joints, unbind), TINYGLTF_TYPE_MAT4);
    }

    void AddMesh()
    {
        m_Model.meshes.emplace_back();
        AddPiece(m_Mesh);

        m_Model.scenes.front().nodes.push_back(static_cast<int>(m_Model.nodes.size()));
        tinygltf::Node& node = m_Model.nodes.emplace_back();
        node.name = "Mesh";
        node.mesh = 0;
        if (!m_Model.skins.empty())
            node.skin = 0;
    }

    void AddPrimitive(const Mesh& piece, Material material)
    {
        constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();
        // Copies just the vertices that this material's triangles use, numbered by first use. If
        // the first triangle has corners 7, 2, 9, they are visited as 7, 9, 2 and become 0, 1, 2.
        // A vertex shared by two materials is written for both.
        std::vector<std::uint32_t> renumbered(piece.vertices.size(), Unused);
        std::vector<std::uint32_t> indices;
        Mesh used;
        for (const Triangle& triangle : piece.triangles) {
            if (triangle.material != material)
                continue;
            // Mirroring turns a triangle over, and swapping two corners turns it back.
            for (const std::uint32_t corner : {triangle.corners[0], triangle.corners[2], triangle.corners[1]}) {
                if (renumbered[corner] == Unused)
                    renumbered[corner] = used.AddVertex(piece.vertices[corner]);
                indices.push_back(renumbered[corner]);
            }
        }
        // glTF allows no empty accessors, so a material without triangles gets no primitive.
        if (indices.empty())
            return;

        tinygltf::Primitive& primitive = m_Model.meshes.front().primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = static_cast<int>(m_Model.materials.size());
        primitive.indices = Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.attributes = StoreVertices(used, material);

        tinygltf::Material& entry = m_Model.materials.emplace_back();
        entry.name = MaterialNames[static_cast<std::size_t>(material)];
        // glTF's default is 1, full metal.
        entry.pbrMetallicRoughness.metallicFactor = 0;
    }

    std::map<std::string, int> StoreVertices(const Mesh& used, Material material)
    {
        std::map<std::string, int> attributes;
        const auto add = [&](const char* name, int type, auto field, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
            attributes[name] = Store(Column(used.vertices, field), type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
        };
        add("POSITION", TINYGLTF_TYPE_VEC3, [](const Vertex& vertex) { return RightHanded(vertex.position); });
        const Bounds bounds = used.Measure();
        // Belongs right after the positions, whose accessor is still the last. Mirroring swaps the
        // ends of x: a range of 1 to 3 becomes -3 to -1.
        m_Model.accessors.back().minValues = {-bounds.max.x, bounds.min.y, bounds.min.z};
        m_Model.accessors.back().maxValues = {-bounds.min.x, bounds.max.y, bounds.max.z};
        if (material != Material::Unlit)
            add("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& vertex) { return RightHanded(vertex.normal); });
        // glTF wants linear vertex colours. An sRGB 0.5 is about 0.214 in linear light and is
        // stored as about 14030 of 65535.
        const auto color = [](const Vertex& vertex) {
            return glm::packUnorm<std::uint16_t>(glm::convertSRGBToLinear(vertex.color));
        };
        add("COLOR_0", TINYGLTF_TYPE_VEC4, color, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        m_Model.accessors.back().normalized = true;
        if (m_Model.skins.empty())
            return attributes;

        // A vertex with weight 0.25 on joint 3, which hangs from joint 1, gets joints (3, 1, 0, 0)
        // and weights (0.25, 0.75, 0, 0). `at` throws for an unbound vertex, whose joint is -1.
        const auto joints = [&](const Vertex& vertex) {
            const int parent = m_Mesh.joints.at(vertex.joint).parent;
            return glm::u8vec4{vertex.joint, vertex.weight < 1 && parent != NoJoint ? parent : 0, 0, 0};
        };
        const auto weights = [&](const Vertex& vertex) {
            // A root has no parent to share with, so it takes the whole weight, and the sum stays
            // 1.
            const float own = m_Mesh.joints[vertex.joint].parent == NoJoint ? 1 : vertex.weight;
            return glm::vec4{own, 1 - own, 0, 0};
        };
        add("JOINTS_0", TINYGLTF_TYPE_VEC4, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        add("WEIGHTS_0", TINYGLTF_TYPE_VEC4, weights);
        return attributes;
    }

    void AddChannel(int joint, const char* path, int times, int values)
    {
        tinygltf::Animation& animation = m_Model.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = joint;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = times;
        sampler.output = values;
    }

    const Mesh& m_Mesh;
    tinygltf::Model m_Model;
};

}  // namespace

std::string EncodeGlb(const Mesh& mesh, std::span<const Clip> clips)
{
    Document document{mesh};
    for (const Clip& clip : clips)
        document.AddClip(clip);
    return document.Encode();
}

std::string EncodeGlb(std::span<const Mesh> pieces)
{
    // The constructor adds the first piece itself, so the loop starts at the second. There must be
    // at least one piece.
    Document document{pieces.front()};
    for (const Mesh& piece : pieces.subspan(1))
        document.AddPiece(piece);
    return document.Encode();
}

}  // namespace pack
