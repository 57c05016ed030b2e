/*
 * Packs glyph bitmaps into a square sheet, left to right on shelves that are as high as their
 * tallest glyph. Add also notes the topmost row it touched, from which TakeChangedRows works out
 * the band to copy onwards. Room is never given back singly; Clear empties the whole sheet.
 */
#include "engine/ui/text/GlyphSheet.h"

#include <algorithm>

namespace engine::ui {

std::optional<Rect> GlyphSheet::Add(const std::uint8_t* bitmap, PixelSize size, int pitch)
{
    if (m_ShelfUsed + size.width > Side) {
        m_ShelfTop = m_ShelfBottom;
        m_ShelfUsed = 0;
    }
    if (m_ShelfTop + size.height > Side)
        return std::nullopt;

    // Allocates zeroed pixels on the first Add after construction or Clear, and changes nothing
    // later.
    m_Pixels.resize(size_t{Side} * Side);
    for (int row = 0; row < size.height; ++row)
        std::copy_n(bitmap + row * pitch, size.width, &m_Pixels[size_t{Side} * (m_ShelfTop + row) + m_ShelfUsed]);

    // min holds the lower edge, which has the larger row number, so the picture's y runs upwards.
    const Rect pixels{Vec2(m_ShelfUsed, m_ShelfTop + size.height), Vec2(m_ShelfUsed + size.width, m_ShelfTop)};
    m_ShelfUsed += size.width;
    m_ShelfBottom = std::max(m_ShelfBottom, m_ShelfTop + size.height);
    m_FirstChanged = std::min(m_FirstChanged, m_ShelfTop);
    return Rect{pixels.min / float{Side}, pixels.max / float{Side}};
}

void GlyphSheet::Clear()
{
    *this = {};
}

GlyphSheet::Rows GlyphSheet::TakeChangedRows()
{
    // With the empty row below the last shelf, which filtering reaches into.
    const Rows rows{m_FirstChanged, std::max(0, std::min(m_ShelfBottom + 1, Side) - m_FirstChanged)};
    // Side marks the sheet as unchanged; the count then comes out as 0.
    m_FirstChanged = Side;
    return rows;
}

}  // namespace engine::ui
