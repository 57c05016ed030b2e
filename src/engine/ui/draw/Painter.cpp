/*
 * Appends shapes to a draw list as transformed vertices, indices and batches. The constructor
 * empties the list and opens a first batch, so that from then on there is a last batch to add to.
 * Begin sets the transform, opacity and clip that stay in force until its next call; UsePicture
 * and UseView then choose what the last batch shows. The shapes all end in AddVertex and
 * AddTriangle, which write to that last batch, so the picture must be chosen before the shape is
 * drawn. A new batch starts only where clip, picture or view call for it.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/ui/draw/SpriteAtlas.h"

#include <algorithm>
#include <array>

namespace engine::ui {

namespace {

constexpr int StepsPerCorner = 8;

// How much smaller than designed a sprite's borders must be drawn. A sprite that is sliced only across,
// such as a pill, scales with its height, so that its ends stay round.
float BorderScale(const SpriteFrame& frame, Vec2 size)
{
    // With borders of 10 above and 10 below, a height of 10 gives 0.5; a width may shrink that
    // further but not enlarge it.
    const Vec2 borders(frame.border.left + frame.border.right, frame.border.top + frame.border.bottom);
    // Only a sprite without top and bottom borders can scale above 1: one designed 20 high and
    // drawn 40 high gets 2.
    const float byHeight = borders.y > 0 ? std::min(1.f, size.y / borders.y) : size.y / frame.size.y;
    return borders.x > 0 ? std::min(byHeight, size.x / borders.x) : byHeight;
}

std::array<Vec2, 4> Cuts(const Rect& outer, const Rect& inner)
{
    // Four corners serve as four cuts along x and four along y, enough for three columns and three
    // rows.
    return {outer.min, inner.min, inner.max, outer.max};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row)
{
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

Painter::Painter(DrawList& list, const Rect& screen, float pixelsPerUnit)
    : m_List(list), m_PixelsPerUnit(pixelsPerUnit), m_Clip(screen)
{
    list.screen = screen;
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    StartBatch();
}

void Painter::Begin(const Transform2D& transform, float alpha, const Rect& clip)
{
    m_Transform = transform;
    m_Alpha = alpha;
    m_Clip = clip;
    if (m_List.batches.back().clip == clip)
        return;
    // Copied first, because StartBatch may remove the batch that holds the string. Carrying the
    // picture over spares a further batch when the next widget uses the same one; a view is not
    // carried over.
    const std::string picture = m_List.batches.back().picture;
    StartBatch().picture = picture;
}

void Painter::UsePicture(std::string_view path)
{
    DrawBatch& batch = m_List.batches.back();
    // What is in the batch so far needs no picture, so it can share the batch with one that does.
    if (batch.picture.empty() && !batch.view)
        batch.picture = path;
    else if (batch.picture != path)
        StartBatch().picture = path;
}

void Painter::UseView(const Camera& view, Vec2 size)
{
    // Sized for the widget at rest, so that a popup springing in does not resize the picture every frame.
    const glm::ivec2 pixels = glm::max(glm::round(size * m_PixelsPerUnit), 1.f);
    DrawBatch& batch = StartBatch();
    batch.view = &view;
    batch.viewSize = {pixels.x, pixels.y};
}

void Painter::Quad(const Brush& brush)
{
    const Rect& rect = brush.rect;
    // Sliced relies on this: a sprite lacking a border yields cells without area.
    if (!rect.IsEmpty())
        Fan(brush, std::array{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})});
}

void Painter::Fan(const Brush& brush, std::span<const Vec2> points)
{
    // Needs at least one point. Four points whose first vertex is 10 give the triangles 10, 11, 12
    // and 10, 12, 13.
    const std::uint32_t first = AddVertex(brush, points.front());
    for (const Vec2 point : points.subspan(1)) {
        const std::uint32_t index = AddVertex(brush, point);
        if (index > first + 1)
            AddTriangle(first, index - 1, index);
    }
}

// The rim is a strip one pixel wide that fades out, which smooths the edge.
void Painter::RoundedQuad(const Brush& brush, float radius)
{
    // Half the shorter side is the limit, or the corner centres would cross: a 40 by 10 rectangle
    // with radius 8 gets 5 and becomes a pill.
    radius = std::min({radius, brush.rect.Size().x / 2, brush.rect.Size().y / 2});
    const Rect centres = brush.rect.Shrunk(radius);
    // In the order of the angles below: corner 0 sweeps from 0 to 90 degrees, corner 1 from 90 to
    // 180, and so on.
    const std::array corners{centres.max, centres.At({0, 1}), centres.min, centres.At({1, 0})};
    const float solidRadius = std::max(0.f, radius - 1 / PixelsPerUnit());

    const std::uint32_t middle = AddVertex(brush, centres.Centre());
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        // Both ends of the arc are included, as the straight sides run from the last pair of one
        // corner to the first pair of the next.
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle = glm::half_pi<float>() * (corner + static_cast<float>(step) / StepsPerCorner);
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            AddVertex(brush, corners[corner] + outwards * solidRadius);
            AddVertex(brush, corners[corner] + outwards * radius, 0);
        }
    }

    const auto end = static_cast<std::uint32_t>(m_List.vertices.size());
    // Vertices alternate between solid and faded, hence the step of two. With `middle` at 0 the
    // solid ones are 1 to 71 and `end` is 73, so the last pair joins up with the first.
    for (std::uint32_t solid = middle + 1; solid < end; solid += 2) {
        const std::uint32_t next = solid + 2 < end ? solid + 2 : middle + 1;
        AddTriangle(middle, solid, next);
        AddTriangle(solid, solid + 1, next);
        AddTriangle(next, solid + 1, next + 1);
    }
}

void Painter::Sliced(const SpriteFrame& frame, const Brush& brush)
{
    UsePicture(frame.page);
    const Insets& border = frame.border;
    const float scale = BorderScale(frame, brush.rect.Size());
    const Insets scaled{border.left * scale, border.top * scale, border.right * scale, border.bottom * scale};
    const Rect whole{Vec2(0), frame.size};
    const Rect middle = border.Inside(whole);

    const auto places = Cuts(brush.rect, scaled.Inside(brush.rect));
    // The picture is cut at the designed borders, the rectangle at the scaled ones. A left border
    // of 20 in a frame 100 wide cuts at 0.2 of the picture, but at 10 units on the rectangle if
    // the scale is 0.5.
    const auto uvs = Cuts(brush.uv, {brush.uv.At(whole.ShareOf(middle.min)), brush.uv.At(whole.ShareOf(middle.max))});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            Quad({Cell(places, column, row), Cell(uvs, column, row), brush.colour, brush.shading});
    }
}

DrawBatch& Painter::StartBatch()
{
    // A batch without triangles is replaced, so repeated changes of state leave no empty draw
    // calls behind.
    if (!m_List.batches.empty() && m_List.batches.back().indexCount == 0)
        m_List.batches.pop_back();
    m_List.batches.push_back({.clip = m_Clip, .firstIndex = static_cast<std::uint32_t>(m_List.indices.size())});
    return m_List.batches.back();
}

std::uint32_t Painter::AddVertex(const Brush& brush, Vec2 point, float opacity)
{
    // Clamped before the conversion to bytes, which would not hold values outside 0 to 255; the
    // added 0.5 turns truncation into rounding.
    const Color colour = glm::clamp(Color(Vec3(brush.colour), brush.colour.a * m_Alpha * opacity), 0.f, 1.f);
    m_List.vertices.push_back(
        {m_Transform.Apply(point), brush.uv.At(brush.rect.ShareOf(point)), colour * 255.f + 0.5f, brush.shading});
    return m_List.vertices.size() - 1;
}

void Painter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    m_List.indices.insert(m_List.indices.end(), {a, b, c});
    m_List.batches.back().indexCount += 3;
}

}  // namespace engine::ui
