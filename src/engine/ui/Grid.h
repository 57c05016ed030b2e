#pragma once

#include "engine/ui/Direction.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Puts its active children, in their order, into cells of one size, line after line, and is as large as they.
class Grid : public Widget {
public:
    // Call after showing, hiding, adding or reordering children.
    void Reposition();

    Vec2 GetCell() const { return m_Cell; }
    int GetPerLine() const { return m_PerLine; }

    void Configure(const AttributeList& attributes) override;
    void OnChildrenBuilt() override { Reposition(); }
    Vec2 GetNaturalSize(Vec2 /*parentSize*/) const override { return Vec2(0); }
    Rect GetChildArea() const override { return Rect::Around(Vec2(0), m_Cell); }

private:
    Vec2 m_Cell{0};
    int m_PerLine = 1;
    Direction m_Direction = Direction::Vertical;
};

}  // namespace engine::ui
