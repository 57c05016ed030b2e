/*
 * Sizes the grid from its children, then sets each at the centre of its cell, counting from the
 * top left corner.
 */
#include "engine/ui/Grid.h"

#include "engine/ui/layout/Element.h"

namespace engine::ui {

void Grid::Reposition()
{
    const auto children = GetChildren();
    const int count = children.size();
    Widget* parent = GetParent();
    // A short last line keeps its columns in a list; elsewhere a single short line is centred.
    const bool scrolls = parent && parent->ClipsChildren();
    Vec2 cells(0);
    cells[Across(m_Direction)] = scrolls ? m_PerLine : std::min(count, m_PerLine);
    // Rounds up: 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
    const int lines = (count + m_PerLine - 1) / m_PerLine;
    cells[Along(m_Direction)] = lines;
    SetSize(cells * m_Cell);

    // Read after SetSize, since the corner depends on the new size.
    const Vec2 corner = GetRect().At({0, 1});
    for (int index = 0; index < count; ++index) {
        const int line = index / m_PerLine;
        Vec2 cell(0);
        cell[Across(m_Direction)] = index % m_PerLine;
        cell[Along(m_Direction)] = line;
        children[index]->SetPosition(corner + (cell + 0.5f) * m_Cell * Vec2(1, -1));
    }
    // The parent is arranged last, when the grid's size is known.
    if (parent)
        parent->Arrange();
}

void Grid::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    m_Cell = attributes.Numbers("cell");
    // At least 1, as Reposition divides by it.
    m_PerLine = std::max(1.f, attributes.Number("perLine"));
    m_Direction = attributes.GetDirection();
}

}  // namespace engine::ui
