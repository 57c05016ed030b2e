/*
 * Checks how marked-up source becomes coloured letters, how a block breaks and shrinks them to its
 * room, and how labels take their words from the localiser. Markup and fitting are tested on the
 * text classes directly, with the packed font where widths count. Localising goes through a
 * Screen, since it needs a canvas and the engine's list of what was missing.
 */
#include "engine/ui/Screen.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

#include <gmock/gmock.h>

namespace engine::ui {
namespace {

using testing::ElementsAre;

Font PackedFont()
{
    return Font([](const std::string& path) { return ReadFile(PackageFolder() + '/' + path); });
}

// A line holds only a range of letters, with its end left out, so the characters are gathered from
// the block's text. An empty range gives an empty string, which is how a blank line shows up.
std::vector<std::u32string> LinesOf(const TextBlock& block)
{
    std::vector<std::u32string> lines;
    for (const TextBlock::Line& line : block.GetLines()) {
        lines.emplace_back();
        for (size_t letter = line.begin; letter < line.end; ++letter)
            lines.back() += block.GetText().letters[letter].character;
    }
    return lines;
}

TEST(Text, MarksColourAndStandInsAreReplacedUnlessPlain)
{
    const std::string source = "[FF0000]a[00FF0080]b[-]c[-][-]d[nope]\\n\uE000";
    // Colours nest: b has its own, the first [-] brings c back to red, and the next leaves d with
    // none. The one after that finds nothing to close and does no harm.
    const ReadableText marked = ReadMarkup(source, false);
    EXPECT_EQ(marked.text, "abcd[nope]\n,");
    EXPECT_EQ(marked.letters[1].colour, ParseColor("00FF0080"));
    EXPECT_EQ(marked.letters[2].colour, Rgb(0xFF0000));
    EXPECT_FALSE(marked.letters[3].colour);

    EXPECT_EQ(ReadMarkup("[FF0000]a\\n", true).text, "[FF0000]a\\n");
    EXPECT_EQ(ReadMarkup("\xE8\x8B!", true).letters.size(), 2U) << "a cut sequence does not swallow what follows";
}

TEST(Text, WrapsAtSpacesAndBetweenChineseCharactersButNotBeforePunctuation)
{
    Font font = PackedFont();
    const auto wrap = [&](const char* text, float width) {
        return LinesOf(TextBlock(ReadMarkup(text, false), {{width, 0}, 20, true}, font));
    };
    EXPECT_THAT(wrap("one two three\n\nfour", 90), ElementsAre(U"one two", U"three", U"", U"four"));
    // Four characters fit, as the second line shows, yet the first line takes three: with a
    // fourth, the comma would open the next line.
    EXPECT_THAT(wrap("四位英雄，自行前进", 85), ElementsAre(U"四位英", U"雄，自行", U"前进"));
    EXPECT_THAT(wrap("WWWW", 45), ElementsAre(U"WW", U"WW"));
}

TEST(Text, ShrinksToFitAndSaysWhenItCannot)
{
    Font font = PackedFont();
    const auto fit = [&](Vec2 room) { return TextBlock(ReadMarkup("Achievements", false), {room, 24, true}, font); };
    EXPECT_EQ(fit({200, 60}).GetFontSize(), 24);

    const TextBlock tight = fit({110, 60});
    EXPECT_EQ(tight.GetLines().size(), 1U) << "a word shrinks before it is split";
    EXPECT_LE(tight.GetSize().x, 110);
    EXPECT_FALSE(tight.Overflows());

    EXPECT_TRUE(fit({60, 20}).Overflows());
    EXPECT_EQ(fit({60, 20}).GetFontSize(), TextBlock::SmallestFontSize);
}

TEST(Text, KeysFollowTheLanguageAndWhatIsMissingIsNoted)
{
    Screen screen(R"(<layout><label name="Known" key="Claim"/><label key="Unknown"/><sprite name="Icon"/></layout>)");
    std::string word = "Claim";
    // The word is captured by reference, so changing it and calling Relocalise is enough to act
    // out a change of language.
    Canvas::Current().SetLocaliser(
        [&](std::string_view key) { return key == "Claim" ? std::optional(word) : std::nullopt; });
    const auto label = screen.layout.Get<Label>("Known");
    EXPECT_EQ(label->GetText(), "Claim");
    word = "领取";
    Canvas::Current().Relocalise();
    EXPECT_EQ(FindWidgets("Known").at(0).text, "领取");

    label->SetText("\U0001F600");
    Canvas::Current().Relocalise();
    screen.layout.Get<Sprite>("Icon")->SetSprite("Nothing");
    EXPECT_EQ(ListWidgets().size(), 1U);
    // The list is not in order of occurrence: the unknown text was looked up before the glyph was
    // needed.
    EXPECT_THAT(Engine::Current().Missing(), ElementsAre("glyph U+1F600", "sprite Nothing", "text Unknown"));
}

}  // namespace
}  // namespace engine::ui
