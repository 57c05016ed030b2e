/*
 * Feeds CSV text to a TextCatalog and compares the two files it writes, one for ordinary texts and
 * one for system messages, byte for byte. The flag given to Add decides which of them a sheet goes
 * to.
 */
#include "pack/text/TextCatalog.h"

#include "pack/Csv.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

TextCatalog CatalogOf(const std::string& rows)
{
    TextCatalog catalog;
    catalog.Add(ParseCsv("key,row,English,Chinese\n" + rows, "a.csv"), false);
    return catalog;
}

TEST(TextCatalog, PutsEveryTextAtItsRowWithStandIns)
{
    TextCatalog catalog = CatalogOf("Late,2,\"Well, well\\nwell\",好\nEarly,0,Hi,嗨\n");
    catalog.Add(ParseCsv("key,row,English,Chinese\nWait,0,Wait,等\n", "system/a.csv"), true);

    EXPECT_EQ(catalog.Append({"a\nb", "c"}), 3);
    // Row 1 is a gap and is written with empty texts. A comma inside a text becomes U+E000, as a
    // real one would split the field.
    EXPECT_EQ(catalog.LanguageFile(), "IDX,English,Chinese\n0,Hi,嗨\n1,,\n2,Well\uE000 well\\nwell,好\n3,a\\nb,c\n");
    EXPECT_EQ(catalog.SystemMessageFile(), "IDX,English,Chinese\n0,Wait,等\n");
    EXPECT_EQ(catalog.RowOf("Late", {}), 2);
    EXPECT_THROW(catalog.RowOf("Wait", {}), engine::ContentError);
}

TEST(TextCatalog, RefusesFaultsWithPlaceAndReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"First,2,a,b", "a.csv:3: the key is taken by First (a.csv:2)"},
        {"Second,1,a,b", "a.csv:3: the row is taken by First"},
        {"second,2,a,b", "not PascalCase"},
        {"Second,two,a,b", "must be a number"},
        {"Second,2,a,", "the Chinese text is empty"},
        {"Second,2,{0,b", "malformed"},
        {"Second,2,{0} of {1},{0}", "other placeholders"},
    };
    for (const auto& [row, reason] : cases) {
        const std::string rows = std::string("First,1,{0} {1:00},{1}{0}\n") + row;
        EXPECT_THAT([&] { CatalogOf(rows); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace pack
