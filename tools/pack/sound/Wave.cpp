/*
 * Holds the operations on raw samples that the synthesis and the packing step share: mixing,
 * looping, trimming, levelling, checking and encoding as WAV. A wave is first mixed, then either
 * folded into a loop or trimmed at its ends, then set to its level, and only then checked and
 * encoded. Levels are in decibels and pass through ToDecibels, while samples stay linear floats
 * that may exceed full scale until Fault looks at them.
 */
#include "pack/sound/Wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pack {
namespace {

constexpr float Silence = -60;         // decibels
constexpr float Ceiling = -1;          // decibels; resampling on the player's device needs a little room
constexpr float TailShare = 0.01F;     // of the peak: anything softer at the end is cut off
constexpr float AtRest = 0.002F;       // the most that a first or last sample may be
constexpr double FadeIn = 0.001;       // seconds
constexpr double FadeOut = 0.02;       // seconds
constexpr size_t SeamNeighbours = 64;  // frames on each side that show how fast the wave moves anyway

float ToDecibels(double amplitude)
{
    // The lower bound keeps the logarithm finite: an amplitude of zero reads as -180 dB.
    return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9)));
}

float HighestSample(const Wave& wave)
{
    float highest = 0;
    for (const float sample : wave.samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

// How far the wave moves from a frame to the next, the first following the last.
float StepAfter(const Wave& wave, size_t frame)
{
    const size_t count = wave.samples.size();
    float step = 0;
    // The remainder makes the last frame's successor the first: in mono with 4 samples, frame 3 is
    // compared with sample 0. The channel that moves furthest counts.
    for (size_t i = frame * wave.channels; i < (frame + 1) * wave.channels; ++i)
        step = std::max(step, std::abs(wave.samples[(i + wave.channels) % count] - wave.samples[i % count]));
    return step;
}

bool SeamClicks(const Wave& wave)
{
    // Needs at least one frame, or the subtraction wraps around. Fault ensures this by refusing
    // silence first.
    const size_t last = wave.Frames() - 1;
    float usual = AtRest;
    for (size_t i = 1; i <= std::min(SeamNeighbours, last); ++i)
        usual = std::max({usual, StepAfter(wave, last - i), StepAfter(wave, i - 1)});
    // The seam is judged against the steps around it, so a loud, bright passage may jump further
    // than a quiet one. Because the usual step starts at AtRest, a jump of up to 0.003 passes even
    // in near silence.
    return StepAfter(wave, last) > 1.5F * usual;
}

bool EndsClick(const Wave& wave)
{
    for (int channel = 0; channel < wave.channels; ++channel)
        if (std::abs(wave.samples.begin()[channel]) > AtRest || std::abs(wave.samples.rbegin()[channel]) > AtRest)
            return true;
    return false;
}

void AppendLittleEndian(std::string& bytes, size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

size_t Wave::FramesIn(double seconds)
{
    // Rounds to the nearest frame. Seconds must not be negative, as the result is unsigned.
    return std::lround(seconds * Rate);
}

void Wave::Mix(const Wave& other, size_t frame, float gain)
{
    const size_t start = frame * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
}

void Wave::FoldIntoLoop(size_t frames)
{
    const size_t count = frames * channels;
    // A tail longer than the loop wraps more than once: with a count of 4, sample 9 lands on
    // sample 1. The count must not be zero if there are samples; a shorter wave is padded with
    // silence below.
    for (size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
    loops = true;
}

void Wave::TrimEnds()
{
    const float audible = TailShare * HighestSample(*this);
    // The second condition removes what is left of a frame, so that the channels stay aligned. A
    // wave of zeros is emptied entirely, which Fault then reports as silent.
    while (!samples.empty() && (std::abs(samples.back()) <= audible || samples.size() % channels != 0))
        samples.pop_back();

    const size_t frames = Frames();
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / channels;
        // The ramps are about 44 frames in and 882 out, and the smaller factor wins where they
        // overlap. The first and last frames become exactly zero, so no later gain can make the
        // ends click.
        const double in = static_cast<double>(frame) / (FadeIn * Rate);
        const double out = static_cast<double>(frames - 1 - frame) / (FadeOut * Rate);
        samples[i] *= static_cast<float>(std::min({in, out, 1.0}));
    }
}

float Wave::Level() const
{
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return ToDecibels(samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size())));
}

float Wave::Peak() const
{
    return ToDecibels(HighestSample(*this));
}

void Wave::SetLevel(float decibels)
{
    // Decibels become a factor: going from -20 to -14 roughly doubles each sample.
    const float gain = std::pow(10.F, (decibels - Level()) / 20);
    for (float& sample : samples)
        sample *= gain;
}

std::optional<std::string> Wave::Fault() const
{
    // Written as a negation so that a NaN level also fails; Peak would not notice one, since its
    // maximum skips NaN. It comes first because the click checks need samples to look at.
    if (!(Level() > Silence))
        return "is silent";
    if (Peak() > Ceiling)
        return fmt::format("clips: lower its level by {:.1f} dB", Peak() - Ceiling);
    if (loops && SeamClicks(*this))
        return "clicks where it loops";
    if (!loops && EndsClick(*this))
        return "clicks at its start or end";
    return std::nullopt;
}

std::string Wave::Encode() const
{
    constexpr int SampleBytes = 2;
    // The bytes between the size field and the samples: 4 for "WAVE", 8 and 16 for the format
    // chunk, and 8 for the head of the data chunk.
    constexpr int HeaderBytesAfterSize = 36;
    constexpr int FormatBytes = 16;
    constexpr int PlainPcm = 1;
    const size_t dataBytes = samples.size() * SampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatBytes, 4);
    AppendLittleEndian(bytes, PlainPcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, Rate, 4);
    AppendLittleEndian(bytes, Rate * channels * SampleBytes, 4);
    AppendLittleEndian(bytes, channels * SampleBytes, 2);
    AppendLittleEndian(bytes, 8 * SampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // A peak at the ceiling of -1 dB becomes 29204, which fits in 16 bits. Negative values keep
    // their two's complement form, as only the low two bytes are written.
    for (const float sample : samples)
        AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), SampleBytes);
    return bytes;
}

}  // namespace pack
