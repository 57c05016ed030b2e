#pragma once

#include <utility>

namespace engine {

// Owns the name of one OpenGL object. Like everything built on it, it must be made and destroyed
// while its context is current.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Name() const { return m_Name; }

private:
    Kind m_Kind;
    unsigned m_Name = 0;
};

}  // namespace engine
