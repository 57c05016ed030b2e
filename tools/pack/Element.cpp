/*
 * Reads XML elements strictly: a missing attribute, an unknown one or a malformed number ends in
 * Refuse, which throws with the element's place in the file. The readers build on each other,
 * Number on Numbers and Numbers on Text, so that a check made in one holds for those above it.
 */
#include "pack/Element.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {

std::vector<Element> Element::Children() const
{
    std::vector<Element> children;
    // Comments and text between the tags are nodes as well, and are left out.
    for (const pugi::xml_node child : m_Node.children())
        if (child.type() == pugi::node_element)
            children.push_back({*m_File, child});
    return children;
}

std::vector<Element> Element::Children(std::string_view name) const
{
    std::vector<Element> children = Children();
    std::erase_if(children, [name](const Element& child) { return child.Name() != name; });
    return children;
}

std::string Element::Text(const char* attribute) const
{
    // Needed because pugixml returns an empty string for a missing attribute, which would look
    // like one that is present but empty.
    if (!Has(attribute))
        Refuse(fmt::format("<{}> needs '{}'", Name(), attribute));
    return m_Node.attribute(attribute).value();
}

float Element::Number(const char* attribute) const
{
    const std::vector<float> numbers = Numbers(attribute);
    if (numbers.size() != 1)
        Refuse(fmt::format("'{}' must be one number", attribute));
    return numbers.front();
}

// The fallback stands in for an absent attribute only; one that is present but malformed is still
// refused.
float Element::Number(const char* attribute, float fallback) const
{
    return Has(attribute) ? Number(attribute) : fallback;
}

std::vector<float> Element::Numbers(const char* attribute) const
{
    // Kept in a variable because the words are views into it.
    const std::string text = Text(attribute);
    std::vector<float> numbers;
    for (const std::string_view word : engine::SplitWords(text)) {
        const auto number = engine::ParseDouble(word);
        if (!number)
            Refuse(fmt::format("'{}' in '{}' is not a number", word, attribute));
        numbers.push_back(static_cast<float>(*number));
    }
    if (numbers.empty())
        Refuse(fmt::format("'{}' is empty", attribute));
    return numbers;
}

// Catches a misspelt optional attribute, which would otherwise be passed over while the fallback
// is used.
void Element::Allow(std::initializer_list<std::string_view> attributes) const
{
    for (const pugi::xml_attribute attribute : m_Node.attributes())
        if (std::ranges::find(attributes, std::string_view(attribute.name())) == attributes.end())
            Refuse(fmt::format("<{}> has no attribute '{}'", Name(), attribute.name()));
}

void Element::Refuse(std::string_view reason) const
{
    throw engine::ContentError(Where(), reason);
}

}  // namespace pack
