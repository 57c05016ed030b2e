/*
 * Reads the children and attributes of an XML element as typed values. The typed readers build on
 * Text, directly or through Numbers, and so share its check for a missing attribute. Every fault
 * goes through Refuse, which throws, so the code after a check can count on the value being right.
 * An attribute that is present but empty does not count as absent, so it gets no fallback.
 */
#include "engine/base/XmlElement.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::vector<XmlElement> XmlElement::Children() const
{
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : m_Node.children())
        if (child.type() == pugi::node_element)
            children.push_back({*m_File, child});
    return children;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const
{
    std::vector<XmlElement> children = Children();
    std::erase_if(children, [name](const XmlElement& child) { return child.Name() != name; });
    return children;
}

std::string XmlElement::Text(const char* attribute) const
{
    if (!Has(attribute))
        Refuse(fmt::format("<{}> needs '{}'", Name(), attribute));
    return m_Node.attribute(attribute).value();
}

float XmlElement::Number(const char* attribute) const
{
    const std::vector<float> numbers = Numbers(attribute);
    if (numbers.size() != 1)
        Refuse(fmt::format("'{}' must be one number", attribute));
    return numbers.front();
}

float XmlElement::Number(const char* attribute, float fallback) const
{
    return Has(attribute) ? Number(attribute) : fallback;
}

std::vector<float> XmlElement::Numbers(const char* attribute) const
{
    // Must be kept in a variable, since the words are views into it.
    const std::string text = Text(attribute);
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const auto number = ParseDouble(word);
        if (!number)
            Refuse(fmt::format("'{}' in '{}' is not a number", word, attribute));
        numbers.push_back(static_cast<float>(*number));
    }
    // The list returned is thus never empty, which Number and Vector rely on when they take its
    // front.
    if (numbers.empty())
        Refuse(fmt::format("'{}' is empty", attribute));
    return numbers;
}

std::string XmlElement::Text(const char* attribute, std::string_view fallback) const
{
    return Has(attribute) ? Text(attribute) : std::string(fallback);
}

bool XmlElement::Flag(const char* attribute, bool fallback) const
{
    // Relies on the order of the names: "true" has place 1.
    return Has(attribute) ? Choice(attribute, {"false", "true"}) == 1 : fallback;
}

Vec3 XmlElement::Vector(const char* attribute, Vec3 fallback) const
{
    if (!Has(attribute))
        return fallback;
    const std::vector<float> numbers = Numbers(attribute);
    if (numbers.size() != 1 && numbers.size() != 3)
        Refuse(fmt::format("'{}' must be one number or three", attribute));
    // With one number the three places are all 0; with three numbers they are 0, 1 and 2.
    return {numbers.front(), numbers[numbers.size() / 2], numbers.back()};
}

Color XmlElement::Colour(const char* attribute, Color fallback) const
{
    // An absent attribute gives the fallback, so only a value that cannot be read leaves this
    // empty.
    const std::optional<Color> color = Has(attribute) ? ParseColor(Text(attribute)) : fallback;
    if (!color)
        Refuse(fmt::format("'{}' must be #rrggbb or #rrggbbaa", attribute));
    return *color;
}

int XmlElement::Choice(const char* attribute, std::initializer_list<std::string_view> names) const
{
    // An absent attribute reads as the first name and is therefore found at place 0. The list of
    // names must not be empty.
    const auto* found = std::ranges::find(names, Text(attribute, *names.begin()));
    if (found == names.end())
        Refuse(fmt::format("'{}' must be one of {}", attribute, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void XmlElement::Allow(std::initializer_list<std::string_view> attributes) const
{
    // Checks only the names that are there; a missing attribute is noticed when it is read.
    for (const pugi::xml_attribute attribute : m_Node.attributes())
        if (std::ranges::find(attributes, std::string_view(attribute.name())) == attributes.end())
            Refuse(fmt::format("<{}> has no attribute '{}'", Name(), attribute.name()));
}

void XmlElement::Refuse(std::string_view reason) const
{
    throw ContentError(Where(), reason);
}

}  // namespace engine
