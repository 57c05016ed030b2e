#pragma once

#include "engine/base/ContentError.h"

#include <pugixml.hpp>

namespace engine {

// A parsed XML file that can say on which line each of its elements stands.
class XmlFile {
public:
    // Throws ContentError if the text is not well formed.
    XmlFile(std::string_view text, std::string name);

    const std::string& Name() const { return m_Name; }
    pugi::xml_node Root() const { return m_Document.document_element(); }
    SourceLine Where(pugi::xml_node element) const { return At(element.offset_debug()); }

private:
    SourceLine At(std::ptrdiff_t offset) const;

    std::string m_Name;
    std::string m_Text;
    pugi::xml_document m_Document;
};

}  // namespace engine
