/*
 * Tests how texts are looked up and filled, and how durations and large numbers are written. The
 * fixture builds a language table from a few rows and puts blank ones in the gaps, and texts are
 * then read by row number or by key. Lookups that find nothing are noted by the engine, which the
 * tests read back. Number formatting needs no engine and is tested by itself.
 */
#include "game/core/TextFixture.h"
#include "game/core/text/Numbers.h"
#include "text/common.h"
#include "text/system/messages.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

struct TextsTest : testing::Test, TextFixture {};

TEST_F(TextsTest, FillsATextInThePlayersLanguage)
{
    SetTexts({{0, "Gold,金币"}, {1, "Well\uE000 {0}\\n!,{0}好,ignored"}, {2, "{0} of {1},{1}之{0}"}});

    // The first number picks the row. A single one after it names another text, two or three are
    // written as numbers, and four are too many. A text that lacks a value stays unfilled as a
    // whole: {2, 0} does not become "Gold of {1}".
    const std::pair<std::vector<double>, std::string_view> cases[] = {
        {{1, 0}, "Well, Gold\n!"},       {{2, 3, 1.5}, "3 of 1.5"}, {{2, 3, 4, 5}, "3 of 4"},
        {{2, 3, 4, 5, 6}, "{0} of {1}"}, {{2, 0}, "{0} of {1}"},    {{3}, "Unknown Language : 3"},
        {{-1}, "Unknown Language : -1"}, {{}, "Unknown Language"},
    };
    for (const auto& [numbers, expected] : cases)
        EXPECT_EQ(texts.GetLanguage(numbers), expected);

    // The table is not loaded again: the language is looked up when a text is read.
    SetLanguage(1);
    EXPECT_EQ(Format(TextId{2}, 3, TextId{0}), "金币之3");
}

TEST_F(TextsTest, NotesRowsThatAreNotThere)
{
    SetTexts({{0, "a,b"}, {2, "c,d"}});
    // Row 1 is one of the blanks from SetTexts: it reads as empty but is noted, like row 3 past
    // the end.
    EXPECT_EQ(GetText(TextId{2}) + GetText(TextId{1}), "c");
    EXPECT_EQ(GetText(TextId{3}), "Unknown Language : 3");
    EXPECT_THAT(engine.Missing(), testing::ElementsAre("text 1", "text 3"));
}

TEST_F(TextsTest, ThePackagedTextsServeBeforeAnyDownload)
{
    texts.LoadSystemMsg();
    texts.LoadWord();

    EXPECT_EQ(GetText(SystemText::PleaseWait), "Please wait");
    EXPECT_EQ(texts.Find("PleaseWait"), "Please wait");
    // A known key without a text yet gives an empty string; an unknown key gives no value at all.
    EXPECT_EQ(texts.Find("Ok"), "");
    EXPECT_EQ(texts.Find("NoSuchKey"), std::nullopt);
    EXPECT_THAT(engine.Missing(), testing::IsEmpty());

    SetTexts({{static_cast<int>(Text::Ok), "Fine,好"}});
    EXPECT_EQ(texts.Find("Ok"), "Fine");

    EXPECT_FALSE(texts.CheckWord("Admin"));
    // Contains "admin", but only the word by itself is barred.
    EXPECT_TRUE(texts.CheckWord("badminton"));
    EXPECT_TRUE(texts.CheckWord("Word"));
}

TEST_F(TextsTest, WritesDurations)
{
    SetTexts({{486, "d,"}, {487, "h,"}, {488, "m,"}, {575, "s,"}});

    // The count limits the units written, and units of zero do not use it up: 86405 gives "1d 5s".
    // Days are written even at a count of 0. Seconds are first rounded to thousandths, so 59.9996
    // is a full minute and 59.9994 is not.
    const std::tuple<double, int, std::string_view> cases[] = {
        {3725, 2, "1h 2m "}, {3725, 3, "1h 2m 5s"}, {90000, 1, "1d "},   {86405, 2, "1d 5s"},
        {172800, 0, "2d "},  {3600, 0, ""},         {59.9994, 2, "59s"}, {59.9996, 2, "1m "},
        {0, 2, ""},          {-90000, 2, ""},       {NAN, 2, ""},
    };
    for (const auto& [seconds, units, expected] : cases)
        EXPECT_EQ(GetDateTime(seconds, units), expected) << seconds;
}

TEST(BigNumbers, AreCutToTwoDecimalsAndLettered)
{
    // Digits are cut, not rounded. 1.15 is stored slightly too low, and plain cutting would give
    // 1.14. Letters count powers of 1,000: Z is the 26th, AA the 27th and BA the 53rd.
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},        {0.05, "0.05"},    {-0.001, "0"},  {999.999, "999.99"}, {1000, "1A"},
        {1150, "1.15A"}, {12345, "12.34A"}, {2e5, "200A"},  {-1500, "-1.5A"},    {999999, "999.99A"},
        {1e78, "1Z"},    {1e81, "1AA"},     {1e159, "1BA"}, {NAN, "NaN"},        {INFINITY, "Infinity"},
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(GetDoubleString(amount), expected);
    for (int whole = 1; whole < 1000; ++whole)
        EXPECT_EQ(GetDoubleString(whole), std::to_string(whole));

    // The flag rounds to a whole number below 1,000 only; lettered amounts keep their decimals.
    EXPECT_EQ(GetDoubleString(12.5, true), "13");
    EXPECT_EQ(GetDoubleString(12.5, false), "12.5");
    EXPECT_EQ(GetDoubleString(1234, true), "1.23A");
}

}  // namespace
}  // namespace game
