#include "wire/CryptUtil.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

using namespace std::string_view_literals;

// Made with the openssl command: "dgst -sha256 -binary" a hundred times over pass phrase and salt,
// then "enc -aes-128-cbc -nopad" with the two halves of the digest over the zero-padded text.
TEST(CryptUtil, MatchesVectorsMadeWithTheOpensslCommand)
{
    const struct {
        std::string_view password, plain, encrypted;
    } vectors[] = {
        {"twelve chars", "", ""},
        {"twelve chars", "exactly 16 bytes", "A1PyKp2IH/3VmSHiQSN08A=="},
        {"twelve chars", "just 17 bytes now", "1jifg32XyL98fADroCjxjOH80E+KwBmma53V7SDY0Xk="},
        {"short", "exactly 16 bytes", "37zL29/Z98y/KBjZoAdZhw=="},
        // Seven bytes, two characters and three UTF-16 units: the salt is "3".
        {"钥🗝", "永远的行军", "muFM+6oQJfKRD7NbE53JrA=="},
    };
    for (const auto& [password, plain, encrypted] : vectors) {
        EXPECT_EQ(CryptUtil::AESEncryptString(plain, password), encrypted);
        EXPECT_EQ(CryptUtil::AESDecryptString(encrypted, password), plain);
    }
}

TEST(CryptUtil, DecipheredTextIsUtf8WithoutOuterNuls)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\0\0in\0side\0"sv, "in\0side"sv},  {"\0"sv, ""}, {"a\xFFz", "a�z"}, {"cut \xE6\xB0", "cut �"},
        {"\xC0\x80 \xED\xA0\x80", "�� ���"},
    };
    for (const auto& [plain, expected] : cases)
        EXPECT_EQ(CryptUtil::AESDecryptString(CryptUtil::AESEncryptString(plain, "key"), "key"), expected);
}

TEST(CryptUtil, RefusesWhatIsNotBase64OfWholeBlocks)
{
    for (const char* text :
         {"AAAA", "AAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAA*AAAAAAAAAAA==", "AAAAAAAAAA=AAAAAAAAAAA==", "===="})
        EXPECT_EQ(CryptUtil::AESDecryptString(text, "key"), std::nullopt) << text;
}

}  // namespace
}  // namespace wire
