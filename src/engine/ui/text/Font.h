#pragma once

#include "engine/ui/FileReader.h"
#include "engine/ui/text/GlyphSheet.h"

#include <array>
#include <memory>
#include <unordered_map>

struct FT_LibraryRec_;

namespace engine::ui {

// The game's typeface, with a second one behind it for the characters that it lacks. Glyphs are kept as
// distance fields, so one picture of each serves every size and every outline. Lengths are in ems.
class Font {
public:
    static constexpr std::array<const char*, 2> Paths{"Fonts/Main.ttf", "Fonts/Fallback.ttc"};
    // The height of a capital, and how far from its edge a glyph's distance field reaches.
    static constexpr float CapHeight = 0.72f;
    static constexpr float Reach = 0.2f;

    struct Glyph {
        int face = 0;
        unsigned index = 0;  // 0 if neither face has the character
        float advance = 0;
    };

    struct Picture {
        Rect box;  // from the pen's place on the baseline
        Rect uv;
    };

    // Reads no file until a glyph of it is needed.
    explicit Font(FileReader read);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const Glyph& GetGlyph(char32_t character);
    float GetKerning(const Glyph& left, const Glyph& right);
    const Picture& GetPicture(char32_t character);

    GlyphSheet& GetSheet() { return m_Sheet; }
    // Whether the sheet had to be emptied since the last call, which voids every picture given before.
    bool TakeOverflow();

private:
    struct Face;

    Face& GetFace(int number);
    Glyph FindGlyph(char32_t character);
    Picture Render(const Glyph& glyph);

    FileReader m_Read;
    FT_LibraryRec_* m_Library = nullptr;
    std::array<std::unique_ptr<Face>, Paths.size()> m_Faces;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<char32_t, Picture> m_Pictures;
    GlyphSheet m_Sheet;
    bool m_Overflowed = false;
};

}  // namespace engine::ui
