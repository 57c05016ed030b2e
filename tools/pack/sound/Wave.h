#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pack {

// A stretch of sound, full scale being -1 to 1, with the channels of a frame side by side.
struct Wave {
    static constexpr int Rate = 44100;

    int channels = 1;
    bool loops = false;
    std::vector<float> samples;

    static size_t FramesIn(double seconds);
    size_t Frames() const { return samples.size() / channels; }

    // Adds another wave of as many channels from a frame on, growing as needed.
    void Mix(const Wave& other, size_t frame, float gain);

    // Makes a loop of the first frames: what rings on after them is heard over the beginning.
    void FoldIntoLoop(size_t frames);

    // Cuts the silence off the end and fades both ends, so that the sound starts and stops at rest.
    void TrimEnds();

    // The mean power and the highest sample, in decibels below full scale.
    float Level() const;
    float Peak() const;
    void SetLevel(float decibels);

    // Why the wave is unfit to ship, if it is: silence, clipping, or a click at its ends or its seam.
    std::optional<std::string> Fault() const;

    // A 16-bit WAV file.
    std::string Encode() const;
};

}  // namespace pack
