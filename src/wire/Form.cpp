/*
 * Writes and reads form bodies with percent escapes. Reading splits the body before it unescapes
 * anything, so an escaped "&" or "=" inside a value does not separate fields.
 */
#include "wire/Form.h"

#include "wire/TableFormat.h"

#include <charconv>

namespace wire {
namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";
constexpr int HexBase = 16;

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Everything else is escaped byte by byte, a space as "%20" and a plus sign as "%2B",
        // since Unescape reads a bare plus as a space.
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += {'%', HexDigits[byte / HexBase], HexDigits[byte % HexBase]};
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view escaped)
{
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        if (escaped[at] != '%') {
            text += escaped[at] == '+' ? ' ' : escaped[at];
            continue;
        }
        const std::string_view digits = escaped.substr(at + 1, 2);
        const char* end = digits.data() + digits.size();
        unsigned char byte = 0;
        // An escape cut short by the end, as in "%4", has too few digits; in "%4G" the parser
        // stops before the end. Both make the whole text fail.
        if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, HexBase).ptr != end)
            return std::nullopt;
        text += static_cast<char>(byte);
        // The loop's own step passes the percent sign, so only the two digits are added here.
        at += digits.size();
    }
    return text;
}

}  // namespace

std::string EncodeForm(std::string_view name, std::string_view value)
{
    return Escape(name) + '=' + Escape(value);
}

std::optional<std::string> FormField(std::string_view body, std::string_view name)
{
    for (const std::string_view field : SplitFields(body, '&')) {
        const std::size_t equals = field.find('=');
        // A name with a broken escape equals nothing and is passed over. The first "=" divides the
        // field, and later ones belong to the value.
        if (equals != std::string_view::npos && Unescape(field.substr(0, equals)) == name)
            return Unescape(field.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace wire
