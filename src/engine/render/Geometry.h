#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

// One field of a vertex. Its place in the list is its `location` in the shader.
struct VertexField {
    enum class Type { Float, UnitByte, Byte };  // a UnitByte reads as 0 to 1, a Byte as 0 to 255

    size_t offset;
    int count;
    Type type = Type::Float;
};

// Triangles on the graphics card: vertices of one layout, and the indices that join them.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<VertexField> fields);

    void SetTriangles(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    // For geometry that changes every frame: each four vertices, in order round its edge, are a quad.
    void SetQuads(std::span<const std::byte> vertices);

    // Draws with the shader in use.
    void Draw(DrawStats& stats) const { Draw(0, m_IndexCount, stats); }
    void Draw(size_t firstIndex, size_t indexCount, DrawStats& stats) const;

private:
    GlObject m_Layout{GlObject::Kind::VertexArray};
    GlObject m_Vertices{GlObject::Kind::Buffer};
    GlObject m_Indices{GlObject::Kind::Buffer};
    size_t m_VertexSize;
    size_t m_IndexCount = 0;
    size_t m_QuadsIndexed = 0;
};

}  // namespace engine
