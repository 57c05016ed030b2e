/*
 * Converts between raw bytes and their text forms, and measures and repairs UTF-8. The digests
 * share HexDigest, while RepairUtf8 and Utf16Length both step through the text with FirstSequence,
 * so they agree on where a sequence ends. Base64Decode does its own checking before OpenSSL sees
 * the text.
 */
#include "wire/Encoding.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace wire {
namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";
constexpr unsigned char FirstContinuation = 0x80;
constexpr unsigned char LastContinuation = 0xBF;
constexpr unsigned char FirstFourByteLead = 0xF0;

bool IsBase64Digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1)
        throw std::runtime_error("OpenSSL cannot compute a digest");

    std::string hex;
    for (const unsigned char byte : std::span(digest).first(size)) {
        // The upper half of the byte comes first: 0xAF gives 10 and 15, thus "AF".
        hex += Digits[byte / Digits.size()];
        hex += Digits[byte % Digits.size()];
    }
    return hex;
}

// The well-formed sequences of more than one byte. Narrowing the second byte is what rules out
// overlong forms, surrogates and code points beyond U+10FFFF.
struct Utf8Form {
    // All bounds are inclusive. Only the second byte has its own range; later ones may be any
    // continuation byte.
    unsigned char firstLead, lastLead, firstSecond, lastSecond;
    std::size_t length;
};
constexpr std::array<Utf8Form, 8> Utf8Forms{{
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

bool IsAscii(unsigned char byte)
{
    return byte < FirstContinuation;
}

struct Sequence {
    std::size_t length;
    bool valid;
};

// Needs a text that is not empty. The length is at least 1 even for a broken sequence, which keeps
// the callers' loops moving.
Sequence FirstSequence(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const auto* form = std::ranges::find_if(
        Utf8Forms, [lead](const Utf8Form& f) { return lead >= f.firstLead && lead <= f.lastLead; });
    // No form begins with this byte, so it is ASCII or a stray byte that stands alone.
    if (form == Utf8Forms.end())
        return {1, IsAscii(lead)};

    std::size_t length = 1;
    // Stops at the first byte that does not fit or at the end of the text. E2 82 41 gives an
    // invalid sequence of 2 bytes, and the 41 is kept as the next character.
    for (; length < std::min(form->length, text.size()); ++length) {
        const auto byte = static_cast<unsigned char>(text[length]);
        const bool second = length == 1;
        if (byte < (second ? form->firstSecond : FirstContinuation) ||
            byte > (second ? form->lastSecond : LastContinuation))
            break;
    }
    return {length, length == form->length};
}

}  // namespace

std::string Base64Encode(std::string_view bytes)
{
    // OpenSSL also writes a terminator, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The size above rounds up to groups of three: 4 bytes take 6 / 3 * 4 = 8 characters.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    // Nothing decodes to nothing, which differs from the empty optional of a failure.
    if (text.empty())
        return std::string();

    // OpenSSL would let blanks and misplaced padding pass.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    // OpenSSL reads each padding sign as zero bits and fills whole groups of three. "QQ==" gives
    // "A" and two zero bytes, which are cut off here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5Hex(std::string_view bytes)
{
    return HexDigest(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes)
{
    return HexDigest(EVP_sha256(), bytes);
}

std::string RepairUtf8(std::string bytes)
{
    // Plain ASCII needs no repair and goes back without being rebuilt.
    if (std::ranges::all_of(bytes, IsAscii))
        return bytes;

    std::string text;
    for (std::string_view rest = bytes; !rest.empty();) {
        const auto [length, valid] = FirstSequence(rest);
        // A broken sequence gives one replacement for all the bytes it took, not one per byte.
        text += valid ? rest.substr(0, length) : ReplacementCharacter;
        rest.remove_prefix(length);
    }
    return text;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (; !text.empty(); text.remove_prefix(FirstSequence(text).length))
        units += static_cast<unsigned char>(text.front()) >= FirstFourByteLead ? 2 : 1;
    return units;
}

}  // namespace wire
