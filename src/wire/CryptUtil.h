#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wire {

// The one cipher of the game, used for the tables, the envelope and the build configuration.
// Each thread derives the key of a pass phrase once and keeps it.
class CryptUtil {
public:
    static std::string AESEncryptString(std::string_view plainString, std::string_view password);

    // Empty unless the text is Base64 of whole blocks. A wrong pass phrase gives nonsense, not failure.
    static std::optional<std::string> AESDecryptString(std::string_view encryptedString, std::string_view password);
};

}  // namespace wire
