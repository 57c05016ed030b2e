/*
 * Keeps vertices and indices in buffers tied together by a vertex array, which the constructor
 * sets up once. SetTriangles and SetQuads then replace the buffers' contents under the same names,
 * so the layout stays valid, and Draw needs to bind only the vertex array.
 */
#include "engine/render/Geometry.h"

#include "engine/render/Gl.h"

#include <array>
#include <bit>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t QuadCorners = 4;
constexpr std::array<std::uint32_t, 6> QuadIndices = {0, 1, 2, 0, 2, 3};

template <class T>
void Fill(GLenum target, const GlObject& buffer, std::span<const T> data, GLenum usage)
{
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

}  // namespace

Geometry::Geometry(size_t vertexSize, std::initializer_list<VertexField> fields) : m_VertexSize(vertexSize)
{
    using enum VertexField::Type;
    glBindVertexArray(m_Layout.Name());
    // glVertexAttribPointer records the buffer bound at that moment, so both binds come before the
    // loop.
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices.Name());
    GLuint location = 0;
    for (const VertexField& field : fields) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, field.count, field.type == Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              field.type == UnitByte, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(field.offset));
    }
}

void Geometry::SetTriangles(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    // The index buffer's binding belongs to the bound vertex array; without this bind, Fill would
    // change that of another geometry.
    glBindVertexArray(m_Layout.Name());
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
    m_IndexCount = indices.size();
    // The quad indices have just been overwritten, so the next SetQuads that holds a quad must
    // write them anew.
    m_QuadsIndexed = 0;
}

void Geometry::SetQuads(std::span<const std::byte> vertices)
{
    const size_t quads = vertices.size() / m_VertexSize / QuadCorners;
    glBindVertexArray(m_Layout.Name());
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices, GL_STREAM_DRAW);
    m_IndexCount = quads * QuadIndices.size();
    // Quad indices follow one fixed pattern, so a list made for more quads also serves fewer.
    if (quads <= m_QuadsIndexed)
        return;

    // Rounding up spares a rebuild at each small growth: 5 quads write indices for 8, which is 48,
    // while m_IndexCount stays at 30.
    m_QuadsIndexed = std::bit_ceil(quads);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < m_QuadsIndexed; ++quad) {
        for (const std::uint32_t corner : QuadIndices)
            indices.push_back(quad * QuadCorners + corner);
    }
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STATIC_DRAW);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount, DrawStats& stats) const
{
    if (indexCount == 0)
        return;
    glBindVertexArray(m_Layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine
