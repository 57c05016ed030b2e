/*
 * Builds a program from two GLSL sources and sets its uniforms by name. The constructor either
 * leaves a linked program or throws, so the other methods need no check. Set writes to whichever
 * program is current, while Location asks this one, so Use must come before Set.
 */
#include "engine/render/Shader.h"

#include "engine/render/Gl.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source)
{
    // The version has to be the very first line of the source. The prelude follows the precision
    // line, so its definitions are in place for the whole source.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on until the program goes
    // The throw waits until the shader is attached and marked for deletion, so a failure does not
    // leave it without an owner.
    if (!compiled)
        throw std::runtime_error(fmt::format("cannot compile a shader: {}", message.data()));
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude)
{
    const GLuint program = m_Program.Name();
    Attach(program, GL_VERTEX_SHADER, prelude, vertex);
    Attach(program, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    // m_Program is already constructed here, so its destructor still runs when this throws.
    throw std::runtime_error(fmt::format("cannot link a shader: {}", message.data()));
}

void Shader::Use() const
{
    glUseProgram(m_Program.Name());
}

void Shader::Set(const char* name, float value) const
{
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, int value) const
{
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, Vec2 value) const
{
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, Vec3 value) const
{
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, Vec4 value) const
{
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const Mat4& value) const
{
    // GL_FALSE means no transposing: glm stores matrices column by column, as OpenGL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, std::span<const Vec4> values) const
{
    // The span must not be empty, for front() needs a first element.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

int Shader::Location(const char* name) const
{
    // An unknown name, or a uniform the compiler dropped, gives -1, which the glUniform calls
    // silently ignore.
    return glGetUniformLocation(m_Program.Name(), name);
}

}  // namespace engine
