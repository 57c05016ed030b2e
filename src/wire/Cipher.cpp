/*
 * Turns text into Base64 of AES blocks and back, with a key and vector derived once in the
 * constructor. Both directions pass through Transform, which works in place and needs whole
 * blocks; Encrypt pads to reach them and Decrypt checks for them first.
 */
#include "wire/Cipher.h"

#include "wire/Encoding.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace wire {
namespace {

constexpr int DerivationRounds = 100;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context NewContext()
{
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, nullptr, nullptr, 1) != 1)
        throw std::runtime_error("OpenSSL offers no AES");
    // Encrypt fills the last block itself. With OpenSSL's padding off, the update call puts out
    // every block, so no final call is needed.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    return context;
}

}  // namespace

// PBKDF1 over SHA-256, salted with the digits of the pass phrase's length.
Cipher::Cipher(std::string_view passPhrase)
{
    // The length counts UTF-16 units, not bytes: "abcde" becomes "abcde5".
    const std::string salted = std::string(passPhrase) + std::to_string(Utf16Length(passPhrase));
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), m_Material.data());
    // Starts at 1 because the hash above is the first of the 100. The 32 bytes of the last one are
    // the key and the vector.
    for (int round = 1; round < DerivationRounds; ++round)
        SHA256(m_Material.data(), m_Material.size(), m_Material.data());
}

std::string Cipher::Encrypt(std::string_view plain) const
{
    std::string blocks(plain);
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and none stay none.
    blocks.resize((plain.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
    Transform(blocks, Direction::Encrypt);
    return Base64Encode(blocks);
}

std::optional<std::string> Cipher::Decrypt(std::string_view encrypted) const
{
    std::optional<std::string> blocks = Base64Decode(encrypted);
    if (!blocks || blocks->size() % BlockSize != 0)
        return std::nullopt;

    Transform(*blocks, Direction::Decrypt);
    // If all bytes are zero, npos + 1 wraps to 0 and the whole text goes.
    blocks->erase(blocks->find_last_not_of('\0') + 1);
    blocks->erase(0, blocks->find_first_not_of('\0'));
    return RepairUtf8(std::move(*blocks));
}

void Cipher::Transform(std::string& blocks, Direction direction) const
{
    // Looking the algorithm up takes longer than running it over a line.
    thread_local const Context context = NewContext();

    auto* bytes = reinterpret_cast<unsigned char*>(blocks.data());
    int written = 0;
    // Loading key and vector anew starts a fresh chain, whatever the shared context did before.
    // The enumerators' values, 0 and 1, are OpenSSL's own codes for the direction, so their order
    // matters.
    if (EVP_CipherInit_ex(context.get(), nullptr, nullptr, m_Material.data(), &m_Material[BlockSize],
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), bytes, &written, bytes, static_cast<int>(blocks.size())) != 1)
        throw std::runtime_error("OpenSSL cannot run AES");
}

}  // namespace wire
