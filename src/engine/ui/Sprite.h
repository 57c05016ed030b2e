#pragma once

#include "engine/ui/Picture.h"

namespace engine::ui {

struct SpriteFrame;

// A picture of the atlas, chosen by name; "Empty" shows nothing. One with borders stretches between them.
class Sprite : public Picture {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    void SetSprite(std::string_view name);
    const std::string& GetSprite() const { return m_Name; }

    // The share of it that is drawn: from the left, from the bottom, or the last part of a clock's round.
    void SetFillAmount(float amount);
    float GetFillAmount() const { return m_Amount; }

    Vec2 GetNaturalSize(Vec2 parentSize) const override;
    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;

protected:
    void PaintFrame(Painter& painter, const SpriteFrame& frame, bool grey) const;

private:
    std::string m_Name = "Empty";
    const SpriteFrame* m_Frame = nullptr;
    Fill m_Fill = Fill::Horizontal;
    float m_Amount = 1;
};

}  // namespace engine::ui
