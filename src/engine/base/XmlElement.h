#pragma once

#include "engine/base/Color.h"
#include "engine/base/XmlFile.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// An element of an XML file. It reads attributes strictly, and blames its own line for whatever is wrong.
// The file must outlive it.
class XmlElement {
public:
    explicit XmlElement(const XmlFile& file) : XmlElement(file, file.Root()) {}
    XmlElement(const XmlFile& file, pugi::xml_node node) : m_File(&file), m_Node(node) {}

    pugi::xml_node Raw() const { return m_Node; }
    std::string_view Name() const { return m_Node.name(); }
    std::string_view Body() const { return m_Node.child_value(); }
    SourceLine Where() const { return m_File->Where(m_Node); }
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;

    bool Has(const char* attribute) const { return !m_Node.attribute(attribute).empty(); }
    bool Flag(const char* attribute, bool fallback = false) const;

    // Without a fallback, the attribute must be there.
    std::string Text(const char* attribute) const;
    std::string Text(const char* attribute, std::string_view fallback) const;
    float Number(const char* attribute) const;
    float Number(const char* attribute, float fallback) const;
    std::vector<float> Numbers(const char* attribute) const;
    Vec3 Vector(const char* attribute, Vec3 fallback) const;  // one number stands for all three
    Color Colour(const char* attribute, Color fallback) const;

    // The place of the attribute's value among `names`; the first if it is absent.
    int Choice(const char* attribute, std::initializer_list<std::string_view> names) const;

    // Refuses any other attribute, so that a misspelt one is not silently ignored.
    void Allow(std::initializer_list<std::string_view> attributes) const;
    [[noreturn]] void Refuse(std::string_view reason) const;

private:
    const XmlFile* m_File;
    pugi::xml_node m_Node;
};

}  // namespace engine
