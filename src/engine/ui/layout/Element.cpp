/*
 * Stores an element's attributes in a plain vector and reads them as typed values. Set replaces an
 * attribute of the same name, so each name occurs once and a linear search finds it. The typed
 * readers build on Find and Text and put a fallback or zero in place of what is missing.
 */
#include "engine/ui/layout/Element.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace engine::ui {

// The pointer holds only until the list is next changed.
const Attribute* AttributeList::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Items, name, &Attribute::name);
    return found == m_Items.end() ? nullptr : &*found;
}

void AttributeList::Set(const Attribute& attribute)
{
    const auto found = std::ranges::find(m_Items, attribute.name, &Attribute::name);
    if (found == m_Items.end())
        m_Items.push_back(attribute);
    else
        *found = attribute;
}

// On a clash the other list wins, value and source line alike.
void AttributeList::Overlay(const AttributeList& others)
{
    for (const Attribute& attribute : others)
        Set(attribute);
}

std::optional<Attribute> AttributeList::Take(std::string_view name)
{
    const auto found = std::ranges::find(m_Items, name, &Attribute::name);
    if (found == m_Items.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    m_Items.erase(found);
    return taken;
}

void AttributeList::DropEmpty()
{
    // An empty value thus ends up the same as an attribute that was not given.
    std::erase_if(m_Items, [](const Attribute& attribute) { return attribute.value.empty(); });
}

std::string_view AttributeList::Text(std::string_view name, std::string_view fallback) const
{
    const Attribute* attribute = Find(name);
    // An empty value is returned as it is; the fallback is for a missing attribute only.
    return attribute ? attribute->value : fallback;
}

float AttributeList::Number(std::string_view name, float fallback) const
{
    const Attribute* attribute = Find(name);
    return attribute ? ParseDouble(attribute->value).value_or(fallback) : fallback;
}

bool AttributeList::Flag(std::string_view name, bool fallback) const
{
    // Once present, any text but "true" means false, even where the fallback is true.
    return Has(name) ? Text(name) == "true" : fallback;
}

Color AttributeList::Colour(std::string_view name, Color fallback) const
{
    return ParseColor(Text(name)).value_or(fallback);
}

Vec4 AttributeList::Numbers(std::string_view name) const
{
    const auto words = SplitWords(Text(name));
    Vec4 numbers(0);
    for (int index = 0; index < std::min<int>(words.size(), Vec4::length()); ++index)
        numbers[index] = ParseDouble(words[index]).value_or(0);
    // "8" becomes 8 8 8 8, whereas "8 4" becomes 8 4 0 0.
    return words.size() == 1 ? Vec4(numbers.x) : numbers;
}

Insets AttributeList::Edges(std::string_view name) const
{
    const Vec4 numbers = Numbers(name);
    // The order is left, top, right, bottom.
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Vec2 AttributeList::Side(std::string_view name) const
{
    const std::string_view place = Text(name);
    // "top-left" gives (-1, 1), and "left" alone gives (-1, 0).
    return {place.ends_with("right") - place.ends_with("left"), place.starts_with("top") - place.starts_with("bottom")};
}

Vec2 AttributeList::Axes(std::string_view name) const
{
    const std::string_view axes = Text(name);
    return {axes == "x" || axes == "both", axes == "y" || axes == "both"};
}

Direction AttributeList::GetDirection() const
{
    // The names must stand in the order of the enumerators, since Choice casts the position.
    return Choice("direction", {"horizontal", "vertical"}, Direction::Vertical);
}

}  // namespace engine::ui
