/*
 * Finds characters in two font faces through FreeType, measures them in ems and renders them as
 * distance fields into one shared sheet. GetGlyph gives the metrics, and GetPicture builds on it
 * to render a glyph the first time it is wanted; both cache their results. When the sheet is full,
 * Render empties it together with the picture cache, so a user of pictures must ask TakeOverflow
 * and fetch them anew if it says true.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/ContentError.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <utility>

namespace engine::ui {

namespace {

constexpr int PixelsPerEm = 50;
// FreeType measures scaled outlines in 64ths of a pixel.
constexpr int SubPixels = 64;
// The fallback face has only a light weight; thickened, it can stand beside the main one.
constexpr FT_Pos FallbackThickening = PixelsPerEm * SubPixels / 40;

}  // namespace

// FreeType reads a memory face from these bytes as it goes and makes no copy, so they must stay in
// place until the face is closed.
struct Font::Face {
    std::string bytes;
    FT_Face handle = nullptr;
};

Font::Font(FileReader read) : m_Read(std::move(read))
{
    if (FT_Init_FreeType(&m_Library))
        throw std::runtime_error("FreeType does not start");
    // The spread is in pixels: 0.2 em at 50 pixels an em gives 10.
    const auto spread = static_cast<FT_Int>(Reach * PixelsPerEm);
    FT_Property_Set(m_Library, "bsdf", "spread", &spread);
}

Font::~Font()
{
    // This closes the faces as well, and does so before the members, and with them the font bytes,
    // are destroyed.
    FT_Done_FreeType(m_Library);
}

const Font::Glyph& Font::GetGlyph(char32_t character)
{
    const auto found = m_Glyphs.find(character);
    // The right side is worked out first, so a throw in FindGlyph leaves no empty entry behind.
    return found != m_Glyphs.end() ? found->second : m_Glyphs[character] = FindGlyph(character);
}

float Font::GetKerning(const Glyph& left, const Glyph& right)
{
    if (left.face != right.face)
        return 0;
    FT_Face face = GetFace(left.face).handle;
    FT_Vector kerning{};
    FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

const Font::Picture& Font::GetPicture(char32_t character)
{
    if (const auto found = m_Pictures.find(character); found != m_Pictures.end())
        return found->second;
    // Render may clear m_Pictures, so the new picture is stored only after it returns.
    const Picture picture = Render(GetGlyph(character));
    return m_Pictures[character] = picture;
}

bool Font::TakeOverflow()
{
    return std::exchange(m_Overflowed, false);
}

Font::Face& Font::GetFace(int number)
{
    if (m_Faces[number])
        return *m_Faces[number];

    auto face = std::make_unique<Face>();
    // A missing file becomes empty bytes, which FreeType refuses, so it ends in the same error as
    // a broken font.
    face->bytes = m_Read(Paths[number]).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_New_Memory_Face(m_Library, bytes, std::ssize(face->bytes), 0, &face->handle))
        throw ContentError({Paths[number]}, "is missing or not a font");
    FT_Set_Pixel_Sizes(face->handle, 0, PixelsPerEm);
    return *(m_Faces[number] = std::move(face));
}

Font::Glyph Font::FindGlyph(char32_t character)
{
    Glyph glyph;
    // The fallback file is read only once the main face lacks a character. If both lack it, the
    // glyph stays at face 1 with index 0, the face's sign for a missing character.
    for (int number = 0; number < std::ssize(Paths) && glyph.index == 0; ++number)
        glyph = {number, FT_Get_Char_Index(GetFace(number).handle, character)};

    FT_Face face = GetFace(glyph.face).handle;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = static_cast<float>(advance) / face->units_per_EM;
    return glyph;
}

Font::Picture Font::Render(const Glyph& glyph)
{
    FT_Face face = GetFace(glyph.face).handle;
    FT_GlyphSlot slot = face->glyph;
    // A glyph without an outline, such as a space, gets an empty picture and takes no room in the
    // sheet.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || slot->outline.n_points == 0)
        return {};
    // The thickening is 50 * 64 / 40 = 80 units, or 1.25 pixels, and has to come before the
    // outline is rendered.
    if (glyph.face > 0)
        FT_Outline_Embolden(&slot->outline, FallbackThickening);
    // Distances from the finished bitmap come faster than from the outline, and overlapping strokes do no harm.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    const PixelSize size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    auto uv = m_Sheet.Add(slot->bitmap.buffer, size, slot->bitmap.pitch);
    if (!uv) {
        m_Overflowed = true;
        m_Pictures.clear();
        m_Sheet.Clear();
        uv = m_Sheet.Add(slot->bitmap.buffer, size, slot->bitmap.pitch);
    }
    // bitmap_top counts upwards from the baseline to the top row. With a top of 36 and a height of
    // 46 the lower edge is at -10 pixels, or -0.2 em.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.height);
    const Rect box{corner / float{PixelsPerEm}, (corner + Vec2(size.width, size.height)) / float{PixelsPerEm}};
    return {box, uv.value_or(Rect{})};
}

}  // namespace engine::ui
