/*
 * Reads a tune from XML into a flat list of notes with times in seconds. ReadScore takes the
 * children in order: a part joins the score, and a section goes to the Arranger, which reads its
 * chords, lays each line over them and then moves the end of the score on by the section's length.
 * A line is first split into strokes, and only when a stroke is placed on a beat do its words
 * become keys, because a chord step depends on the bar. Parts must therefore stand before the
 * sections that use them.
 */
#include "pack/sound/Score.h"

#include "engine/base/Strings.h"
#include "pack/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace pack {
namespace {

constexpr int Octave = 12;
constexpr size_t MaxParts = 16;
// Lengths such as a third of a beat do not add up exactly, so beats are compared with this much
// tolerance.
constexpr double Slack = 1e-3;  // beats

// These are the key numbers of the General MIDI percussion map.
const std::map<std::string_view, int> DrumKeys = {{"kick", 36},  {"stick", 37},  {"snare", 38}, {"tambourine", 54},
                                                  {"conga", 64}, {"shaker", 70}, {"block", 76}, {"triangle", 81}};

struct Chord {
    // Semitones above C, from -1 for "Cb" to 12 for "B#".
    int root = 0;
    bool minor = false;
};

// What a line plays at one moment. The pitches stay words, since a chord step depends on the bar it falls in.
struct Stroke {
    std::string_view pitches;
    double beats = 0;
};

// Takes a name such as "F#" off the front of a word, and gives its semitones above C.
std::optional<int> TakeNoteName(std::string_view& word)
{
    // A letter's place in this string is its semitone: C is 0, F is 5 and B is 11. "F#" thus gives
    // 6 and "Bb" gives 10. The test below lets only A to G through, so the search finds its
    // letter.
    constexpr std::string_view Letters = "C.D.EF.G.A.B";
    if (word.empty() || word.front() < 'A' || word.front() > 'G')
        return std::nullopt;
    int semitones = static_cast<int>(Letters.find(word.front()));
    word.remove_prefix(1);
    if (word.starts_with('#') || word.starts_with('b')) {
        semitones += word.front() == '#' ? 1 : -1;
        word.remove_prefix(1);
    }
    return semitones;
}

std::vector<Chord> ReadChords(const Element& section)
{
    const std::string text = section.Text("chords");
    std::vector<Chord> chords;
    for (const std::string_view word : engine::SplitWords(text)) {
        std::string_view rest = word;
        const auto root = TakeNoteName(rest);
        // After the root, only nothing or a lone "m" may follow: "Bbm" is a chord and "C7" is
        // refused.
        if (!root || !(rest.empty() || rest == "m"))
            section.Refuse(fmt::format("'{}' is not a chord", word));
        chords.push_back({.root = *root, .minor = !rest.empty()});
    }
    if (chords.empty())
        section.Refuse("a section needs a chord for every bar");
    return chords;
}

// Gives the MIDI key for one word, or nothing if the part cannot play it. Drum parts know only the
// names in DrumKeys. Other parts take a note name with its octave, such as "A4", or a bare number,
// which is a step of the scale on the chord's root.
std::optional<int> KeyOf(std::string_view word, const Score::Part& part, Chord chord)
{
    if (part.drums)
        return DrumKeys.contains(word) ? std::optional(DrumKeys.at(word)) : std::nullopt;

    const auto name = TakeNoteName(word);
    // The note name is gone from the word by now, so this reads the octave of "A4" or the whole of
    // a chord step such as "3". Both count from 1.
    const auto number = engine::ParseInt(word);
    if (!number || *number < 1)
        return std::nullopt;
    // "A4" gives (4 + 1) * 12 + 9 = 69, and "C4" gives 60.
    if (name)
        return (*number + 1) * Octave + *name;

    constexpr std::array Major{0, 2, 4, 5, 7, 9, 11};
    constexpr std::array Minor{0, 2, 3, 5, 7, 8, 10};
    constexpr int Steps = Major.size();
    constexpr int HighestRoot = 7;  // roots above G drop an octave, which keeps the accompaniment in one register
    // With octave 4 and the chord Am, the root 9 becomes -3. Step 3 then gives 5 * 12 - 3 + 3 =
    // 60, and step 8 starts the next octave at 6 * 12 - 3 = 69.
    const int root = chord.root > HighestRoot ? chord.root - Octave : chord.root;
    const int step = *number - 1;
    return (part.octave + 1 + step / Steps) * Octave + root + (chord.minor ? Minor : Major)[step % Steps];
}

bool IsMultiple(double beats, double unit)
{
    // The remainder is taken from the nearest multiple, so a sum just short of one passes as well:
    // 3.9999 against 4 leaves -0.0001. Zero counts as a multiple.
    return std::abs(std::remainder(beats, unit)) < Slack;
}

// Writes the sections of a tune into a score, one after another.
class Arranger {
public:
    // The tempo is in beats a minute, so 120 makes a beat half a second. ReadScore has refused a
    // tempo or bar of zero before this divides.
    Arranger(Score& score, const Element& tune)
        : m_Score(score), m_BarBeats(tune.Number("beats")), m_BeatSeconds(60 / tune.Number("tempo"))
    {}

    void AddSection(const Element& section)
    {
        m_Chords = ReadChords(section);
        for (const Element& line : section.Children())
            AddLine(line);
        // The length moves on only after all lines are in, because it is the start time from which
        // each line of the section is reckoned.
        m_Score.length += SectionBeats() * m_BeatSeconds;
    }

private:
    double SectionBeats() const { return m_BarBeats * static_cast<double>(m_Chords.size()); }

    // Splits a line into strokes, where a length holds until another is given: "C4:0.5 D4 r:1"
    // lasts 0.5, 0.5 and 1 beats. Each line starts again from a length of 1.
    std::vector<Stroke> ReadStrokes(const Element& line) const
    {
        std::vector<Stroke> strokes;
        double beats = 1;
        double total = 0;
        for (const std::string_view word : engine::SplitWords(line.Body())) {
            if (word == "|") {
                // Bar lines add no time; they only check that the beats so far fill whole bars.
                if (!IsMultiple(total, m_BarBeats))
                    line.Refuse(fmt::format("the bar line after beat {} does not end a bar", total));
                continue;
            }
            const auto pieces = engine::Split(word, ':');
            // A length that is not a number becomes 0 and is refused just below.
            if (pieces.size() > 1)
                beats = engine::ParseDouble(pieces[1]).value_or(0);
            if (beats <= 0)
                line.Refuse(fmt::format("'{}' has no proper length", word));
            strokes.push_back({pieces[0], beats});
            total += beats;
        }
        // A line may be shorter than its section if it fits a whole number of times: 4 beats in a
        // section of 16 are played four times over.
        if (strokes.empty() || !IsMultiple(SectionBeats(), total))
            line.Refuse(fmt::format("{} beats do not fill a section of {}", total, SectionBeats()));
        return strokes;
    }

    void AddLine(const Element& line)
    {
        const auto part = std::ranges::find(m_Score.parts, line.Name(), &Score::Part::name);
        if (part == m_Score.parts.end())
            line.Refuse(fmt::format("there is no part '{}'", line.Name()));

        const std::vector<Stroke> strokes = ReadStrokes(line);
        // Repeats the strokes until the section is full. The slack keeps a sum that ends a hair
        // short from starting one more round.
        for (double beat = 0; beat < SectionBeats() - Slack;) {
            for (const Stroke& stroke : strokes) {
                // The word "r" is a rest: it adds no note, but its beats still pass.
                if (stroke.pitches != "r")
                    AddStroke(line, static_cast<int>(part - m_Score.parts.begin()), stroke, beat);
                beat += stroke.beats;
            }
        }
    }

    // Adds one note for each pitch joined by a plus sign, so "1+3+5" sounds three together with
    // the same start and length.
    void AddStroke(const Element& line, int part, const Stroke& stroke, double beat)
    {
        constexpr double Held = 0.94;  // the gap lets a repeated note speak
        // The bar in which the stroke starts picks the chord, even if the stroke lasts beyond it.
        // With bars of 4, the slack puts a beat of 3.9999 into the second bar, where it belongs.
        const Chord chord = m_Chords[static_cast<size_t>((beat + Slack) / m_BarBeats)];
        for (const std::string_view pitch : engine::Split(stroke.pitches, '+')) {
            const auto key = KeyOf(pitch, m_Score.parts[part], chord);
            if (!key)
                line.Refuse(fmt::format("<{}> cannot play '{}'", line.Name(), pitch));
            m_Score.notes.push_back({.part = part,
                                     .key = *key,
                                     .velocity = Stress(beat),
                                     .start = m_Score.length + beat * m_BeatSeconds,
                                     .length = Held * stroke.beats * m_BeatSeconds});
        }
    }

    // A player leans on the first beat of a bar and lightens the notes between beats.
    int Stress(double beat) const
    {
        constexpr int Downbeat = 98;
        constexpr int OnBeat = 89;
        constexpr int OffBeat = 78;
        // The bar must be tested first, since its first beat is usually a whole beat too. In bars
        // of 4, beats 0 and 4 get 98, beats 1 to 3 get 89, and beat 1.5 gets 78.
        if (IsMultiple(beat, m_BarBeats))
            return Downbeat;
        return IsMultiple(beat, 1) ? OnBeat : OffBeat;
    }

    Score& m_Score;
    double m_BarBeats;
    double m_BeatSeconds;
    std::vector<Chord> m_Chords;  // of the section being written, one a bar
};

// The instrument is either the word "drums" or a program number. A drum part uses program 0 of the
// drum bank, and its octave goes unused, as KeyOf looks drums up by name.
Score::Part ReadPart(const Element& part)
{
    part.Allow({"name", "instrument", "volume", "pan", "octave"});
    const bool drums = part.Text("instrument") == "drums";
    return {.name = part.Text("name"),
            .drums = drums,
            .instrument = drums ? 0 : static_cast<int>(part.Number("instrument")),
            .volume = static_cast<int>(part.Number("volume")),
            .pan = static_cast<int>(part.Number("pan", 0)),
            .octave = static_cast<int>(part.Number("octave", 4))};
}

}  // namespace

Score ReadScore(const Element& tune)
{
    tune.Allow({"name", "level", "tempo", "beats", "loop"});
    // Must come before the Arranger is made, which divides by the tempo and measures bars by the
    // beats.
    if (tune.Number("tempo") <= 0 || tune.Number("beats") <= 0)
        tune.Refuse("tempo and beats must be above zero");

    Score score{.loops = tune.Flag("loop")};
    // The arranger writes into this score by reference, and finds parts by name anew for each
    // line, so parts may also be added between sections.
    Arranger arranger(score, tune);
    for (const Element& child : tune.Children()) {
        if (child.Name() == "part")
            score.parts.push_back(ReadPart(child));
        else if (child.Name() == "section")
            arranger.AddSection(child);
        else
            child.Refuse("a tune holds only <part> and <section>");
    }
    // Each part takes a synthesiser channel of its own, and FluidSynth has 16 unless told
    // otherwise.
    if (score.notes.empty() || score.parts.size() > MaxParts)
        tune.Refuse(fmt::format("a tune needs notes, and at most {} parts", MaxParts));
    return score;
}

}  // namespace pack
