#pragma once

#include "engine/ui/Direction.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Stacks its active children, each as large as it is, centred on one line, and is as long as they.
// While it is on the screen it keeps itself in order.
class Table : public Widget {
public:
    void Reposition();

    void Configure(const AttributeList& attributes) override;
    Vec2 GetNaturalSize(Vec2 parentSize) const override;
    void Arrange() override { Reposition(); }

private:
    float m_Gap = 0;
    Direction m_Direction = Direction::Vertical;
};

}  // namespace engine::ui
