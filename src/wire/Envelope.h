#pragma once

#include <optional>
#include <string>
#include <string_view>

// A request travels as a form whose one field holds its enciphered JSON text. The reply is the
// enciphered JSON text alone, as CryptUtil writes and reads it.
namespace wire {

inline constexpr std::string_view EnvelopeField = "Data";

// The form body to post.
std::string SealRequest(std::string_view json, std::string_view passPhrase);

// The JSON text of a posted form body; empty when the field is missing or cannot be deciphered.
std::optional<std::string> OpenRequest(std::string_view body, std::string_view passPhrase);

}  // namespace wire
