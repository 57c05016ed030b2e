#pragma once

#include "engine/base/ContentError.h"
#include "engine/base/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

class Context;

using Variables = std::map<std::string, std::string, std::less<>>;

struct Gradient {
    glm::vec4 bottom{1};
    glm::vec4 top{1};
};

// One line of a recipe: `kind word... name=value... { children }`. It remembers where it was written, so that
// every complaint about it names the file and the line. docs/art.md describes the format.
struct Statement {
    std::string kind;
    std::vector<std::string> words;
    Variables attributes;
    std::vector<Statement> children;
    engine::SourceLine where;

    [[noreturn]] void Fail(std::string_view reason) const;

    // The first word, which must be there.
    const std::string& Name() const;
    bool HasWord(std::string_view word) const;
    bool Has(std::string_view name) const { return attributes.contains(name); }

    // The value of an attribute that must be there.
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    float Number(std::string_view name) const;
    float Number(std::string_view name, float fallback) const;
    // A whole number from 1 on.
    int Count(std::string_view name, int fallback) const;
    // One number stands for all the coordinates.
    glm::vec2 Pair(std::string_view name, glm::vec2 fallback) const;
    glm::vec3 Vector(std::string_view name, glm::vec3 fallback = {}) const;

    std::vector<float> ParseNumbers(std::string_view text) const;
    glm::vec4 ParseColor(std::string_view text) const;
    Gradient ParseGradient(std::string_view text) const;

    // `text` with the value of each $variable in its place.
    std::string Expand(std::string_view text, const Variables& variables) const;
    // This line, expanded throughout, without its children.
    Statement Expanded(const Variables& variables) const;
};

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& file);

// The statements of every .recipe file below a folder of the repository, in the order of the files' names.
std::vector<Statement> ReadRecipes(const Context& context, const std::string& folder);

}  // namespace pack
