#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

// Standard Base64 with padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

// Digests as upper-case hexadecimal, the form in which table checksums are compared.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// The text with U+FFFD in place of every sequence that is not UTF-8.
std::string RepairUtf8(std::string bytes);

// How many UTF-16 code units a UTF-8 text would take.
std::size_t Utf16Length(std::string_view text);

}  // namespace wire
