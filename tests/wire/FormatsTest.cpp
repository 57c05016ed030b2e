#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"
#include "wire/Form.h"
#include "wire/TableFormat.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

using Texts = std::vector<std::string_view>;

TEST(Encoding, ChecksumsAreUpperCaseHexadecimal)
{
    EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Form, EscapesWhatBase64AndFormsShare)
{
    EXPECT_EQ(EncodeForm("Data", "a+b/c=="), "Data=a%2Bb%2Fc%3D%3D");
    EXPECT_EQ(FormField("MetaData=1&flag&Data=a%2bb+c=&Data=2", "Data"), "a+b c=");
    for (const char* body : {"", "Other=1", "Data=%", "Data=%4", "Data=%4G", "Data=%-1"})
        EXPECT_EQ(FormField(body, "Data"), std::nullopt) << body;
}

TEST(Envelope, OpensWhatItSealed)
{
    EXPECT_EQ(OpenRequest(SealRequest(R"({"Name":"行军 & co"})", "key"), "key"), R"({"Name":"行军 & co"})");
    EXPECT_EQ(OpenRequest("Data=plain", "key"), std::nullopt);
}

TEST(TableFormat, SplitsAtEveryKindOfBreakAndEveryComma)
{
    EXPECT_EQ(SplitLines("a\nb\r\nc\rd\n\ne\n"), (Texts{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(SplitLines("last"), Texts{"last"});
    EXPECT_EQ(SplitFields(R"(1,,"a,b",)"), (Texts{"1", "", "\"a", "b\"", ""}));
}

TEST(TableFormat, EnciphersEachLineOfEveryTableButTheTexts)
{
    const std::string row = CryptUtil::AESEncryptString("0,7", "key");
    EXPECT_EQ(PackTable("Hero", "IDX,Name\r\n0,7", "key"),
              CryptUtil::AESEncryptString("IDX,Name", "key") + '\n' + row + '\n');
    EXPECT_EQ(UnpackLine("Hero", row, "key"), "0,7");
    EXPECT_EQ(UnpackLine("Hero", "0,7", "key"), std::nullopt);
    EXPECT_EQ(PackTable("Language", "IDX\n0,Yes", "key"), "IDX\n0,Yes\n");
    EXPECT_EQ(UnpackLine("Language", "0,Yes", "key"), "0,Yes");
}

TEST(TableFormat, ReadsOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(ParseInt("+12"), 12);
    EXPECT_EQ(ParseInt("-1"), -1);
    EXPECT_EQ(ParseDouble("1.5e3"), 1500);
    EXPECT_EQ(ParseFloat("0.1"), 0.1F);
    for (const char* field : {"", "1.5", "7up", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(field), std::nullopt) << field;
    for (const char* field : {"", "nan", "inf", "1e999", "1,5"})
        EXPECT_EQ(ParseDouble(field), std::nullopt) << field;
}

}  // namespace
}  // namespace wire
