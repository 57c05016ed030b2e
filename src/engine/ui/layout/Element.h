#pragma once

#include "engine/base/Color.h"
#include "engine/base/XmlFile.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

struct Attribute {
    std::string_view name;
    std::string value;
    const SourceLine* where = nullptr;  // where the value was written, which may be far from where it ends up
};

// The attributes of an element. The readers trust the values: the schema has checked them.
class AttributeList {
public:
    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name); }
    void Set(const Attribute& attribute);
    void Overlay(const AttributeList& others);
    std::optional<Attribute> Take(std::string_view name);
    void DropEmpty();

    std::string_view Text(std::string_view name, std::string_view fallback = {}) const;
    float Number(std::string_view name, float fallback = 0) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    Color Colour(std::string_view name, Color fallback = White) const;
    // Up to four numbers; a single one stands for all.
    Vec4 Numbers(std::string_view name) const;
    Insets Edges(std::string_view name) const;
    // -1, 0 or 1 on each axis for a place such as "top-left".
    Vec2 Side(std::string_view name) const;
    // 1 on each axis that "x", "y" or "both" names.
    Vec2 Axes(std::string_view name) const;
    Direction GetDirection() const;

    // The enumerator whose place among `names` the value has.
    template <class Enum>
    Enum Choice(std::string_view name, std::initializer_list<std::string_view> names, Enum fallback = {}) const
    {
        const auto found = std::ranges::find(names, Text(name));
        return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
    }

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<Attribute> m_Items;
};

// An element of a layout. It points into the LayoutLibrary that made it.
struct Element {
    std::string_view kind;
    AttributeList attributes;
    std::vector<Element> children;
    const SourceLine* where = nullptr;
    const XmlFile* file = nullptr;
    pugi::xml_node xml;
};

}  // namespace engine::ui
