#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

// The text cipher under one pass phrase: AES-128-CBC with zero padding, written as Base64.
// Making one derives the key, which costs as much as dozens of table lines; CryptUtil keeps them.
class Cipher {
public:
    explicit Cipher(std::string_view passPhrase);

    [[nodiscard]] std::string Encrypt(std::string_view plain) const;

    // Empty unless the text is Base64 of whole blocks. A wrong pass phrase gives nonsense, not failure.
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view encrypted) const;

private:
    enum class Direction { Decrypt, Encrypt };
    static constexpr std::size_t BlockSize = 16;

    void Transform(std::string& blocks, Direction direction) const;

    // The key, then the initialisation vector.
    std::array<unsigned char, 2 * BlockSize> m_Material{};
};

}  // namespace wire
