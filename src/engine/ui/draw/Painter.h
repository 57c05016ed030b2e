#pragma once

#include "engine/base/Color.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/Transform2D.h"

#include <span>

namespace engine::ui {

struct SpriteFrame;

// What is laid on a shape: `uv` of the current picture or of the glyph sheet is spread over `rect`.
struct Brush {
    Rect rect;
    Rect uv;
    Color colour = White;
    Shading shading;
};

// Turns the shapes that widgets ask for, each in its own space, into a draw list with few batches.
class Painter {
public:
    // Empties the list.
    Painter(DrawList& list, const Rect& screen, float pixelsPerUnit);

    // Sets the place, opacity and clip of what follows.
    void Begin(const Transform2D& transform, float alpha, const Rect& clip);
    float PixelsPerUnit() const { return m_PixelsPerUnit * m_Transform.Scale(); }

    void UsePicture(std::string_view path);
    void UseView(const Camera& view, Vec2 size);

    void Quad(const Brush& brush);
    // A fan of triangles around the first point.
    void Fan(const Brush& brush, std::span<const Vec2> points);
    void RoundedQuad(const Brush& brush, float radius);
    // A sprite stretched over a rectangle, its borders keeping their shape.
    void Sliced(const SpriteFrame& frame, const Brush& brush);

private:
    DrawBatch& StartBatch();
    std::uint32_t AddVertex(const Brush& brush, Vec2 point, float opacity = 1);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    DrawList& m_List;
    float m_PixelsPerUnit;
    Transform2D m_Transform;
    float m_Alpha = 1;
    Rect m_Clip;
};

}  // namespace engine::ui
