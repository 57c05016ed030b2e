/*
 * Pairs each kind of OpenGL name with the calls that make and delete it. A name of zero marks an
 * object that owns nothing, as the move constructor leaves its source.
 */
#include "engine/render/GlObject.h"

#include "engine/render/Gl.h"

namespace engine {

GlObject::GlObject(Kind kind) : m_Kind(kind)
{
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &m_Name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
    case Kind::Texture: glGenTextures(1, &m_Name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
    case Kind::Program: m_Name = glCreateProgram(); break;
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept
{
    // Kind and name travel together, or the destructor would call the wrong delete. The old name
    // goes to `other`, which deletes it when destroyed.
    std::swap(m_Kind, other.m_Kind);
    std::swap(m_Name, other.m_Name);
    return *this;
}

GlObject::~GlObject()
{
    if (m_Name == 0)
        return;
    switch (m_Kind) {
    case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
    case Kind::Texture: glDeleteTextures(1, &m_Name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
    case Kind::Program: glDeleteProgram(m_Name); break;
    }
}

}  // namespace engine
