/*
 * Decodes UTF-8 one character at a time, shortening the caller's view by the bytes it has used.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine::ui {

char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t Replacement = 0xFFFD;
    constexpr int LongestSequence = 4;
    constexpr int BitsPerByte = 6;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > LongestSequence)
        return Replacement;

    // The mask keeps the bits below the length marker: 0xE2 has length 3, and 0x7F >> 3 is 0x0F,
    // which leaves 2.
    char32_t code = lead & (0x7F >> length);
    for (int byte = 1; byte < length; ++byte) {
        // A byte that does not continue the sequence stays in the text, so the next call starts
        // with it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return Replacement;
        code = code << BitsPerByte | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace engine::ui
