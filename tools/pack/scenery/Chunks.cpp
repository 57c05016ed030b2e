/*
 * Sorts whole triangles into a grid of squares centred on the roads, then gives each square a mesh
 * of its own in which Weld shares equal vertices.
 */
#include "pack/scenery/Chunks.h"

#include <glm/packing.hpp>

#include <map>
#include <unordered_map>

namespace pack {
namespace {

constexpr float ChunkSize = 5.2F;
constexpr float ChunkedMargin = 5;  // beyond the roads; the outermost chunks hold all that lies farther out

// A vertex as finely as the eye can tell it from another.
struct Likeness {
    // Steps of 1/2000 of a unit: 1.0001 and 1.0002 both round to 2000 and count as one place.
    glm::ivec3 place;
    std::uint32_t color;

    explicit Likeness(const Vertex& vertex)
        : place(glm::round(vertex.position * 2000.0F)), color(glm::packUnorm4x8(vertex.color))
    {}

    bool operator==(const Likeness&) const = default;

    struct Hash {
        size_t operator()(const Likeness& likeness) const
        {
            // Hashing the raw bytes works only while the struct has no padding; four 32-bit values
            // leave none.
            return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&likeness), sizeof likeness});
        }
    };
};

Mesh Weld(const Mesh& map, std::span<const Triangle> triangles)
{
    Mesh chunk;
    std::unordered_map<Likeness, std::uint32_t, Likeness::Hash> known(2 * triangles.size());
    for (Triangle triangle : triangles) {
        for (std::uint32_t& corner : triangle.corners) {
            const Vertex& vertex = map.vertices[corner];
            // The size before adding is the index that a new vertex is about to get.
            const auto [entry, isNew] = known.try_emplace(Likeness(vertex), chunk.vertices.size());
            if (isNew)
                chunk.AddVertex(vertex);
            corner = entry->second;
        }
        chunk.triangles.push_back(triangle);
    }
    return chunk;
}

}  // namespace

std::vector<Mesh> CutIntoChunks(const Mesh& map, const Area& roads)
{
    // For roads of 20 by 10 this is round(30 / 10.4) = 3 and round(20 / 10.4) = 2, so squares run
    // from -3 to 3 and from -2 to 2.
    const glm::vec2 outermost = glm::round(roads.Grown(ChunkedMargin).Size() / (2 * ChunkSize));
    std::map<std::pair<float, float>, std::vector<Triangle>> squares;
    for (const Triangle& triangle : map.triangles) {
        // The first corner decides for the whole triangle, so a chunk may reach over the edge of
        // its square.
        const glm::vec2 place = Footprint(map.vertices[triangle.corners[0]].position) - roads.Centre();
        const glm::vec2 square = glm::clamp(glm::round(place / ChunkSize), -outermost, outermost);
        squares[{square.x, square.y}].push_back(triangle);
    }

    std::vector<Mesh> chunks;
    for (const auto& [square, triangles] : squares)
        chunks.push_back(Weld(map, triangles));
    return chunks;
}

}  // namespace pack
