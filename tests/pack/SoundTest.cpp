/*
 * Checks the reading of scores, the faults found in waves, and the sound made from a score.
 * ScoreOf wraps one line of notes in a tune of two bars, each of 2 beats or one second, under the
 * chords C and Am.
 */
#include "pack/Element.h"
#include "pack/sound/Orchestra.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

Score ScoreOf(const std::string& line)
{
    const std::string text = R"(<tune tempo="120" beats="2" loop="true">
        <part name="harp" instrument="46" volume="90" octave="3"/>
        <section chords="C Am">
        <harp>)" + line + "</harp></section></tune>";
    const engine::XmlFile file(text, "tune.xml");
    return ReadScore(Element(file));
}

// With a whole number of cycles the end meets the beginning; 10.25 cycles stop at the crest.
Wave Sine(double cycles, float amplitude, bool loops)
{
    constexpr int Frames = 4000;
    Wave wave{.loops = loops};
    for (int i = 0; i < Frames; ++i)
        wave.samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * cycles * i / Frames)));
    return wave;
}

TEST(Score, AShortLineRepeatsAndFollowsTheChords)
{
    const Score score = ScoreOf("1+3:1.5 F#4:.5");
    std::vector<int> keys;
    for (const Score::Note& note : score.notes)
        keys.push_back(note.key);
    // The line fills one bar and is played again for the second. The numbers 1 and 3 are notes of
    // the chord, C and E, then A and C, while F#4 stays 66.
    EXPECT_THAT(keys, ElementsAre(48, 52, 66, 45, 48, 66));
    // The second bar starts at 1, and 1.5 beats take .75.
    EXPECT_DOUBLE_EQ(score.notes.back().start, 1.75);
    EXPECT_DOUBLE_EQ(score.length, 2);
}

TEST(Score, MistakesAreRefusedWithTheirLine)
{
    for (const char* line : {"C4:1 | C4:3", "C4:3", "H4:4", "C4:0", "kick:4", ""})
        EXPECT_THAT([&] { ScoreOf(line); }, testing::ThrowsMessage<engine::ContentError>(HasSubstr("tune.xml:4:")))
            << line;
}

TEST(Wave, FindsWhatWouldHurtTheEar)
{
    EXPECT_EQ(Sine(10, 0.5F, true).Fault(), std::nullopt);
    EXPECT_THAT(Sine(10, 0, true).Fault(), Optional(HasSubstr("silent")));
    EXPECT_THAT(Sine(10, 1, true).Fault(), Optional(HasSubstr("clips")));
    EXPECT_THAT(Sine(10.25, 0.5F, true).Fault(), Optional(HasSubstr("loops")));

    Wave cutOff = Sine(10.25, 0.5F, false);
    EXPECT_THAT(cutOff.Fault(), Optional(HasSubstr("end")));
    cutOff.TrimEnds();
    EXPECT_EQ(cutOff.Fault(), std::nullopt);
}

TEST(Orchestra, TheLastNoteOfALoopRingsOnOverItsBeginning)
{
    Wave wave = Perform(ScoreOf("r:3.5 C4:.5"));
    wave.SetLevel(-30);
    // The note starts at 1.75, so its ringing must wrap round and not lengthen the loop.
    EXPECT_EQ(wave.Frames(), 2 * Wave::Rate);
    EXPECT_EQ(wave.Fault(), std::nullopt);

    // The first tenth of a second lies within the rest, so what sounds there is the wrapped end of
    // the note.
    wave.samples.resize(Wave::Rate / 10);
    EXPECT_GT(wave.Level(), -40);
}

}  // namespace
}  // namespace pack
