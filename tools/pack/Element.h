#pragma once

#include "engine/base/Color.h"
#include "engine/base/XmlFile.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pack {

// An element of an XML recipe. It reads attributes strictly, and blames its own line for whatever is wrong.
// The file must outlive it.
class Element {
public:
    explicit Element(const engine::XmlFile& file) : Element(file, file.Root()) {}

    std::string_view Name() const { return m_Node.name(); }
    std::string_view Body() const { return m_Node.child_value(); }
    engine::SourceLine Where() const { return m_File->Where(m_Node); }
    std::vector<Element> Children() const;
    std::vector<Element> Children(std::string_view name) const;

    bool Has(const char* attribute) const { return !m_Node.attribute(attribute).empty(); }
    bool Flag(const char* attribute) const { return m_Node.attribute(attribute).as_bool(); }

    // Without a fallback, the attribute must be there.
    std::string Text(const char* attribute) const;
    float Number(const char* attribute) const;
    float Number(const char* attribute, float fallback) const;
    std::vector<float> Numbers(const char* attribute) const;

    // Refuses any other attribute, so that a misspelt one is not silently ignored.
    void Allow(std::initializer_list<std::string_view> attributes) const;
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    Element(const engine::XmlFile& file, pugi::xml_node node) : m_File(&file), m_Node(node) {}

    const engine::XmlFile* m_File;
    pugi::xml_node m_Node;
};

}  // namespace pack
