/*
 * Computes effects and voices sample by sample from their XML descriptions. An effect is a mix of
 * layers, each an oscillator or filtered hiss under an envelope; a voice is a row of syllables,
 * each a buzzing source sent through filters that glide between vowels. Oscillators and filters
 * carry state from one sample to the next, so frames must be computed in order and each layer or
 * syllable starts with fresh ones. Both public functions trim the ends once, after everything is
 * mixed.
 */
#include "pack/sound/Synthesis.h"

#include "engine/base/Curve.h"
#include "engine/base/Strings.h"
#include "pack/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace pack {
namespace {

using engine::SampleCurve;

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float Tick = 1.F / Wave::Rate;

// The frequency ratio of a distance in semitones: 12 gives 2, 0 gives 1 and -12 gives a half.
float Interval(float semitones)
{
    return std::exp2(semitones / 12);
}

// Half a cosine wave from 0 to 1, passing 0.5 at a share of one half. It is level at both ends, so
// an envelope built on it has no corner there, and it stays at 1 for larger shares.
float Rise(float share)
{
    return share >= 1 ? 1 : (1 - std::cos(share * Turn / 2)) / 2;
}

// A note whose overtones each have a fixed share of the strength of the one below.
class Oscillator {
public:
    float Next(float hertz, float brightness)
    {
        // Adding up the phase, rather than multiplying pitch by time, lets the pitch change
        // without a jump in the wave. Wrapping it keeps the float small and so precise.
        m_Phase = std::fmod(m_Phase + Turn * hertz * Tick, Turn);
        // The sum of the whole series in closed form, scaled to a peak of one.
        const float square = brightness * brightness;
        // Brightness 0 leaves a plain sine. Brightness must stay below 1, where the first factor
        // vanishes and the divisor reaches zero at phase 0.
        return (1 - square) * std::sin(m_Phase) / (1 + square - 2 * brightness * std::cos(m_Phase));
    }

private:
    float m_Phase = 0;
};

// Lets through the band around a pitch that may move from sample to sample; the higher the focus, the narrower.
class BandFilter {
public:
    float Next(float input, float hertz, float focus)
    {
        // The tangent puts the centre of the band exactly on the pitch despite the sampling. It
        // grows without bound towards half the sample rate, so the pitch must stay below 22050 Hz.
        const float gain = std::tan(Turn / 2 * hertz * Tick);
        const float band = (m_Band + gain * (input - m_Low)) / (1 + gain * (gain + 1 / focus));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * gain * band;
        // At its centre the band is stronger than the input by the factor focus. Dividing by it
        // keeps the centre at the input's strength however narrow the band is.
        return band / focus;
    }

private:
    float m_Band = 0;
    float m_Low = 0;
};

// The same hiss on every run, so that packing twice gives the same file.
class Hiss {
public:
    float Next() { return 2 * static_cast<float>(m_Source()) / static_cast<float>(std::minstd_rand::max()) - 1; }

private:
    std::minstd_rand m_Source;
};

// One <tone> or <noise> with a peak of one: it swells through its attack and then dies away.
Wave SynthesiseLayer(const Element& layer, float transposition)
{
    constexpr float WobbleHertz = 26;
    const bool isNoise = layer.Name() == "noise";
    const std::vector<float> pitches = layer.Numbers("pitch");
    const float length = layer.Number("length");
    const float attack = layer.Number("attack", 0.003F);
    const float brightness = layer.Number("bright", 0);
    const float wobble = layer.Number("wobble", 0);
    const float focus = layer.Number("focus", 1.2F);
    // The envelope below divides by the attack and by the length less the attack, so neither may
    // be zero.
    if (attack <= 0 || attack >= length)
        layer.Refuse("the attack must lie between zero and the length");

    Wave wave;
    Oscillator oscillator;
    BandFilter filter;
    BandFilter softener;
    Hiss hiss;
    for (size_t frame = 0; frame < Wave::FramesIn(length); ++frame) {
        const float time = static_cast<float>(frame) * Tick;
        const float hertz =
            transposition * SampleCurve(pitches, time / length) * (1 + wobble * std::sin(Turn * WobbleHertz * time));
        // Stays at 1 through the attack, then falls in a line to 0 at the end; it is squared
        // below. With a length of 1 and an attack of 0.2, it is 0.5 at 0.6 seconds, which leaves a
        // quarter of the strength.
        const float left = std::min((length - time) / (length - attack), 1.F);
        const float source = isNoise ? softener.Next(filter.Next(hiss.Next(), hertz, focus), hertz, 0.6F)
                                     : oscillator.Next(hertz, brightness);
        wave.samples.push_back(source * Rise(time / attack) * left * left);
    }
    // SetLevel works on the mean, so the peak is brought to 0 dB by way of the difference: a mean
    // of -15 with a peak of -3 is set to -12, which lifts both by 3 dB.
    wave.SetLevel(wave.Level() - wave.Peak());
    return wave;
}

// The two resonances of the mouth that tell one vowel from another, in hertz, and the pitch, all as glides.
struct Syllable {
    std::vector<float> low;
    std::vector<float> high;
    std::vector<float> semitones;
    float seconds = 0;
};

Syllable ReadSyllable(std::string_view word, const Element& line)
{
    static const std::map<char, std::pair<float, float>> vowels = {
        {'a', {760, 1200}}, {'e', {520, 1850}}, {'i', {320, 2250}}, {'o', {500, 860}}, {'u', {340, 760}}};
    const auto require = [&](bool sound) {
        if (!sound)
            line.Refuse(fmt::format("'{}' is not vowels:seconds:semitones", word));
    };

    const auto pieces = engine::Split(word, ':');
    require(pieces.size() == 3 && !pieces[0].empty());
    // Seconds that cannot be parsed become 0, so the check below refuses them together with zero
    // and negative ones.
    Syllable syllable{.seconds = static_cast<float>(engine::ParseDouble(pieces[1]).value_or(0))};
    require(syllable.seconds > 0);
    for (const char vowel : pieces[0]) {
        require(vowels.contains(vowel));
        syllable.low.push_back(vowels.at(vowel).first);
        syllable.high.push_back(vowels.at(vowel).second);
    }
    // The pitch may pass through several stops, so "0>4" gives 0 and 4 semitones relative to the
    // speaker's pitch.
    for (const std::string_view stop : engine::Split(pieces[2], '>')) {
        const auto semitones = engine::ParseInt(stop);
        require(semitones.has_value());
        syllable.semitones.push_back(static_cast<float>(semitones.value_or(0)));
    }
    return syllable;
}

Wave Sing(const Syllable& syllable, const Element& speaker)
{
    constexpr float VibratoHertz = 7;
    constexpr float CordBrightness = 0.8F;
    constexpr float Onset = 0.02F;  // seconds
    const float pitch = speaker.Number("pitch");
    const float throat = speaker.Number("throat");
    const float wobble = speaker.Number("wobble", 0);
    const float breath = speaker.Number("breath", 0.04F);
    const float length = syllable.seconds * speaker.Number("pace", 1);

    Wave wave;
    Oscillator cords;
    Hiss hiss;
    BandFilter chest;
    BandFilter low;
    BandFilter high;
    for (size_t frame = 0; frame < Wave::FramesIn(length); ++frame) {
        const float time = static_cast<float>(frame) * Tick;
        const float share = time / length;
        const float hertz = pitch * Interval(SampleCurve(syllable.semitones, share)) *
                            (1 + wobble * std::sin(Turn * VibratoHertz * time));
        const float air = cords.Next(hertz, CordBrightness) + breath * hiss.Next();
        // The first filter follows the pitch itself and gives the voice body. The other two follow
        // the vowel, scaled by the throat, so one line sounds different from each speaker.
        const float voice = 0.3F * chest.Next(air, hertz, 2) +
                            low.Next(air, throat * SampleCurve(syllable.low, share), 4) +
                            0.8F * high.Next(air, throat * SampleCurve(syllable.high, share), 7);
        // The onset has a fixed time, but the fall takes the last 40% of the syllable, since 2.5
        // times 0.4 is 1. Both reach zero, which lets syllables be joined without a click.
        wave.samples.push_back(voice * Rise(time / Onset) * Rise(2.5F * (1 - share)));
    }
    return wave;
}

}  // namespace

Wave SynthesiseEffect(const Element& effect)
{
    effect.Allow({"name", "level"});
    Wave wave;
    for (const Element& layer : effect.Children()) {
        if (layer.Name() != "tone" && layer.Name() != "noise")
            layer.Refuse("an effect holds only <tone> and <noise>");
        layer.Allow(
            {"pitch", "at", "length", "attack", "gain", "bright", "wobble", "focus", "repeat", "every", "step"});
        for (int turn = 0; turn < static_cast<int>(layer.Number("repeat", 1)); ++turn) {
            const auto turns = static_cast<float>(turn);
            // With at 0.1, every 0.2 and step 3, turn 2 starts at 0.5 seconds and sounds 6
            // semitones higher. A negative "every" moves later turns forward, so each start is
            // checked before it becomes an unsigned frame.
            const float start = layer.Number("at", 0) + turns * layer.Number("every", 0);
            if (start < 0)
                layer.Refuse("a layer cannot start before the effect");
            wave.Mix(SynthesiseLayer(layer, Interval(turns * layer.Number("step", 0))), Wave::FramesIn(start),
                     layer.Number("gain", 1));
        }
    }
    wave.TrimEnds();
    return wave;
}

Wave SynthesiseVoice(const Element& speaker, const Element& line)
{
    speaker.Allow({"pitch", "throat", "pace", "breath", "wobble"});
    Wave wave;
    // Mixing at the current end lays the syllables one after another.
    for (const std::string_view word : engine::SplitWords(line.Body()))
        wave.Mix(Sing(ReadSyllable(word, line), speaker), wave.Frames(), 1);
    wave.TrimEnds();
    return wave;
}

}  // namespace pack
