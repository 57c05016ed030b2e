/*
 * Loads layout and library files by name, reads their XML into Element trees and caches both the
 * trees and the finished layouts. GetLayout parses a file, copies the theme's definitions, adds
 * those of the file and its includes through Define, and hands the result to ExpandLayout. The
 * definition tables only point into the trees held by m_Files, so a parsed file has to stay where
 * it is for as long as the library is used.
 */
#include "engine/ui/layout/LayoutLibrary.h"

#include "engine/ui/layout/Expander.h"
#include "engine/ui/layout/Schema.h"

#include <fmt/format.h>

namespace engine::ui {

namespace {

// The starting file is depth 0, so includes may nest eight deep and the ninth throws. This is also
// what ends a circle of includes.
constexpr int DeepestInclude = 8;

Definitions::Table Definitions::*TableFor(std::string_view kind)
{
    if (kind == "colour")
        return &Definitions::colours;
    if (kind == "style")
        return &Definitions::styles;
    if (kind == "defaults")
        return &Definitions::defaults;
    return kind == "template" ? &Definitions::templates : nullptr;
}

void AddDefinition(const Element& element, Definitions::Table& table)
{
    const std::string_view name = element.attributes.Text(element.kind == "defaults" ? "for" : "name");
    if (name.empty())
        throw ContentError(*element.where, fmt::format("<{}> needs a name", element.kind));
    if (element.kind == "template" && (element.children.size() != 1 || IsWidgetKind(name)))
        throw ContentError(*element.where, "a template holds exactly one element and is not named like a widget");

    // emplace keeps an entry that is already there, so first may be another element. A library
    // reached through two includes gives the same address twice, as Parse caches files, and
    // passes.
    const Element* first = table.emplace(name, &element).first->second;
    if (first != &element) {
        throw ContentError(*element.where, fmt::format("{} '{}' is already defined at {}:{}", element.kind, name,
                                                       first->where->file, first->where->line));
    }
}

}  // namespace

bool IsDefinition(const Element& element)
{
    return element.kind == "include" || TableFor(element.kind);
}

const Element& LayoutLibrary::GetLayout(const std::string& name)
{
    if (const auto found = m_Layouts.find(name); found != m_Layouts.end())
        return found->second;

    const Element& root = Parse(name, nullptr);
    if (root.kind != "layout")
        throw ContentError(*root.where, "the root of a layout is <layout>");
    // A copy, so that the layout's own definitions don't leak into the theme.
    Definitions definitions = GetTheme();
    Define(root, definitions, 0);
    return m_Layouts.emplace(name, ExpandLayout(root, definitions, m_Sources)).first->second;
}

bool LayoutLibrary::IsLayout(const std::string& name)
{
    return Parse(name, nullptr).kind != "library";
}

Color LayoutLibrary::GetColour(std::string_view name)
{
    const auto found = GetTheme().colours.find(name);
    if (found == GetTheme().colours.end())
        throw ContentError({m_Sources.folder + "/theme.xml"}, fmt::format("no colour '{}'", name));
    return found->second->attributes.Colour("value");
}

const Element& LayoutLibrary::Parse(const std::string& name, const SourceLine* askedAt)
{
    if (const auto found = m_Files.find(name); found != m_Files.end())
        return found->second.root;

    const std::string path = m_Sources.folder + '/' + name + ".xml";
    const auto text = m_Sources.read(path);
    if (!text)
        throw askedAt ? ContentError(*askedAt, "there is no " + path) : ContentError({path}, "no such layout");
    auto xml = std::make_unique<XmlFile>(*text, path);
    // The elements keep the address of *xml; owning it through a unique_ptr preserves that address
    // when the File moves into the map.
    Element root = ReadElement(*xml, xml->Root());
    return m_Files.emplace(name, File{std::move(xml), std::move(root)}).first->second.root;
}

Element LayoutLibrary::ReadElement(const XmlFile& file, pugi::xml_node xml)
{
    // A deque doesn't move its entries when it grows at the end, so the where pointers of earlier
    // elements stay valid.
    Element element{.kind = xml.name(), .where = &m_Lines.emplace_back(file.Where(xml)), .file = &file, .xml = xml};
    if (xml.type() != pugi::node_element)
        throw ContentError(*element.where, "stray text; a caption goes in key=\"\" or text=\"\"");
    for (const pugi::xml_attribute attribute : xml.attributes())
        element.attributes.Set({attribute.name(), attribute.value(), element.where});
    for (const pugi::xml_node child : xml.children())
        element.children.push_back(ReadElement(file, child));
    return element;
}

// At depth 0 the widgets of a layout are passed over, as GetLayout gives the same root to
// ExpandLayout; in an included file they are a fault.
void LayoutLibrary::Define(const Element& root, Definitions& definitions, int depth)
{
    if (depth > DeepestInclude)
        throw ContentError(*root.where, "the file includes itself");
    for (const Element& child : root.children) {
        if (child.kind == "include")
            Define(Parse(std::string(child.attributes.Text("file")), child.where), definitions, depth + 1);
        else if (const auto table = TableFor(child.kind))
            AddDefinition(child, definitions.*table);
        else if (depth > 0 || root.kind != "layout")
            throw ContentError(*child.where, fmt::format("a library holds definitions only, not <{}>", child.kind));
    }
}

const Definitions& LayoutLibrary::GetTheme()
{
    // Built aside and stored when complete: if Define throws, m_Theme stays empty and the next
    // call starts afresh.
    if (!m_Theme) {
        Definitions theme;
        Define(Parse("theme", nullptr), theme, 0);
        m_Theme = std::move(theme);
    }
    return *m_Theme;
}

}  // namespace engine::ui
