/*
 * Looks up the cipher of a pass phrase, making it on first use, and lets it do the work.
 */
#include "wire/CryptUtil.h"

#include "wire/Cipher.h"

#include <map>

namespace wire {
namespace {

const Cipher& CipherFor(std::string_view password)
{
    // Being per thread, the map needs no lock, and its nodes stay put, so a returned reference
    // survives later insertions.
    thread_local std::map<std::string, Cipher, std::less<>> ciphers;
    if (const auto known = ciphers.find(password); known != ciphers.end())
        return known->second;
    return ciphers.emplace(password, Cipher(password)).first->second;
}

}  // namespace

std::string CryptUtil::AESEncryptString(std::string_view plainString, std::string_view password)
{
    return CipherFor(password).Encrypt(plainString);
}

std::optional<std::string> CryptUtil::AESDecryptString(std::string_view encryptedString, std::string_view password)
{
    return CipherFor(password).Decrypt(encryptedString);
}

}  // namespace wire
