#pragma once

#include "engine/ui/Rect.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::ui {

// One square picture, a byte a pixel, that is filled with glyphs shelf by shelf as they are first drawn.
class GlyphSheet {
public:
    static constexpr int Side = 2048;

    struct Rows {
        int first = 0;
        int count = 0;
    };

    // Copies a bitmap in, top row first, and returns its texture coordinates; nothing if the sheet is full.
    std::optional<Rect> Add(const std::uint8_t* bitmap, PixelSize size, int pitch);
    void Clear();

    const std::uint8_t* Row(int row) const { return &m_Pixels[size_t{Side} * row]; }
    // The rows that have changed since the last call.
    Rows TakeChangedRows();

private:
    std::vector<std::uint8_t> m_Pixels;
    int m_ShelfTop = 0;
    int m_ShelfBottom = 0;
    int m_ShelfUsed = 0;
    int m_FirstChanged = Side;
};

}  // namespace engine::ui
