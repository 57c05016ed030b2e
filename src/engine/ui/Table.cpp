/*
 * Lays out a row or column in two passes. The first arranges and measures the children to set the
 * table's own size; the second moves them end to end with the gap between.
 */
#include "engine/ui/Table.h"

#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

Rect BoundsInParent(const Widget& widget)
{
    return widget.GetLocalTransform().Bounds(widget.GetRect());
}

}  // namespace

void Table::Reposition()
{
    const int along = Along(m_Direction);
    const int across = Across(m_Direction);
    const auto children = GetChildren();
    Vec2 size = GetSize();
    // Each child adds a gap, so one is taken off beforehand: three children of 10 with a gap of 2
    // give -2 + 36 = 34.
    size[along] = children.empty() ? 0 : -m_Gap;
    for (Widget* child : children) {
        child->Arrange();
        const Vec2 childSize = BoundsInParent(*child).Size();
        size[along] += childSize[along] + m_Gap;
        size[across] = std::max(size[across], childSize[across]);
    }
    SetSize(size);

    const Vec2 forward = m_Direction == Direction::Vertical ? Vec2(0, -1) : Vec2(1, 0);
    Vec2 edge = GetRect().Centre() - forward * size / 2.f;
    for (Widget* child : children) {
        const Rect bounds = BoundsInParent(*child);
        // Aligns the centre of the bounds, not the position, so pivot and scale do not matter.
        child->SetPosition(child->GetPosition() + edge + forward * bounds.Size() / 2.f - bounds.Centre());
        edge += forward * (bounds.Size() + m_Gap);
    }
}

void Table::Configure(const AttributeList& attributes)
{
    Widget::Configure(attributes);
    m_Gap = attributes.Number("gap");
    m_Direction = attributes.GetDirection();
}

Vec2 Table::GetNaturalSize(Vec2 parentSize) const
{
    return {m_Direction == Direction::Vertical ? parentSize.x : 0, 0};
}

}  // namespace engine::ui
