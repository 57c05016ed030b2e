#pragma once

#include "engine/base/Math.h"
#include "engine/render/GlObject.h"

#include <span>
#include <string_view>

namespace engine {

// A linked pair of vertex and fragment shaders. The sources leave out the version and precision
// lines; `prelude` stands before both, for definitions that choose a variant.
class Shader {
public:
    // Throws std::runtime_error with the compiler's message.
    Shader(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

    void Use() const;

    // These set a uniform of the shader in use. One that the variant does not have is passed over.
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    int Location(const char* name) const;

    GlObject m_Program{GlObject::Kind::Program};
};

}  // namespace engine
