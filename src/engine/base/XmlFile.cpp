/*
 * Parses XML with pugixml and turns byte offsets into line numbers, for parse errors and for
 * elements alike.
 */
#include "engine/base/XmlFile.h"

#include <algorithm>

namespace engine {

XmlFile::XmlFile(std::string_view text, std::string name) : m_Name(std::move(name)), m_Text(text)
{
    const pugi::xml_parse_result result = m_Document.load_buffer(m_Text.data(), m_Text.size());
    if (!result)
        throw ContentError(At(result.offset), result.description());
}

SourceLine XmlFile::At(std::ptrdiff_t offset) const
{
    const auto end = m_Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Text));
    return {m_Name, 1 + static_cast<int>(std::count(m_Text.begin(), end, '\n'))};
}

}  // namespace engine
