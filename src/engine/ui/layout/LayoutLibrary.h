#pragma once

#include "engine/ui/FileReader.h"
#include "engine/ui/layout/Element.h"

#include <deque>
#include <map>
#include <memory>

namespace engine::ui {

// The colours, styles, defaults and templates that a layout may use.
struct Definitions {
    using Table = std::map<std::string_view, const Element*>;

    Table colours;
    Table styles;
    Table defaults;
    Table templates;
};

// Reads layout files and works them into trees of plain widgets, with every template, style and repeat
// resolved and every attribute checked. The game and the packer share it, so they refuse the same faults.
class LayoutLibrary {
public:
    // A name test that is left empty lets every name pass.
    struct Sources {
        std::string folder;
        FileReader read;
        std::function<bool(std::string_view)> isSprite;
        std::function<bool(std::string_view)> isTextKey;
    };

    explicit LayoutLibrary(Sources sources) : m_Sources(std::move(sources)) {}

    // A name is a path in the folder without ".xml". All of these throw ContentError.
    const Element& GetLayout(const std::string& name);
    bool IsLayout(const std::string& name);
    Color GetColour(std::string_view name);

private:
    struct File {
        std::unique_ptr<XmlFile> xml;
        Element root;
    };

    const Element& Parse(const std::string& name, const SourceLine* askedAt);
    Element ReadElement(const XmlFile& file, pugi::xml_node xml);
    void Define(const Element& root, Definitions& definitions, int depth);
    const Definitions& GetTheme();

    Sources m_Sources;
    std::map<std::string, File> m_Files;
    std::deque<SourceLine> m_Lines;
    std::optional<Definitions> m_Theme;
    std::map<std::string, Element> m_Layouts;
};

// Whether an element defines something for others to use and makes no widget.
bool IsDefinition(const Element& element);

}  // namespace engine::ui
