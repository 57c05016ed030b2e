/*
 * Renders a score to a stereo wave with FluidSynth. Perform turns each note into two timed events,
 * a strike and a release, and walks through them in order of time. Before each event the orchestra
 * plays up to that moment, so the samples already written also serve as the clock. After the last
 * event it lets the sound ring out, then folds the wave into a loop or trims its ends.
 */
#include "pack/sound/Orchestra.h"

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";  // Debian's timgm6mb-soundfont
// Added after the score's length, so that the last notes and the reverb can fade.
constexpr double RingOut = 4;                                            // seconds

// FluidSynth finds the percussion kits of a General MIDI sound font in this bank.
constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int PanCentre = 64;
constexpr int ReverbSend = 72;

// A synthesiser with one channel a part, which writes what it plays onto the end of a wave.
class Orchestra {
public:
    // The settings must be made before the synthesiser, which reads its sample rate when it is
    // created.
    explicit Orchestra(const std::vector<Score::Part>& parts)
    {
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", Wave::Rate);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.damp", 0.4);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));

        const int font = fluid_synth_sfload(m_Synth.get(), SoundFont, 0);
        if (font == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the instruments from ") + SoundFont);
        // A part's place in the list becomes its channel, which is why Strike can pass note.part
        // as the channel.
        for (int channel = 0; const Score::Part& part : parts)
            Seat(part, channel++, font);
    }

    // A velocity of 0 lets the key go.
    void Strike(const Score::Note& note) { fluid_synth_noteon(m_Synth.get(), note.part, note.key, note.velocity); }

    // Takes a time from the start of the wave, not a duration, so rounding to frames does not add
    // up over many events. Times must not go backwards; two events at one moment simply render no
    // frames between them.
    void PlayUntil(double seconds, Wave& wave)
    {
        const int from = static_cast<int>(wave.Frames());
        const int frames = static_cast<int>(Wave::FramesIn(seconds)) - from;
        wave.samples.resize(2 * (from + frames));
        float* const out = wave.samples.data();
        // Left and right are interleaved: with 100 frames done, the left channel goes on at index
        // 200 and the right at 201, each in steps of 2.
        fluid_synth_write_float(m_Synth.get(), frames, out, 2 * from, 2, out, 2 * from + 1, 2);
    }

private:
    void Seat(const Score::Part& part, int channel, int font)
    {
        const int bank = part.drums ? DrumBank : 0;
        if (fluid_synth_program_select(m_Synth.get(), channel, font, bank, part.instrument) == FLUID_FAILED)
            throw std::runtime_error("the part '" + part.name + "' asks for an instrument that does not exist");
        fluid_synth_cc(m_Synth.get(), channel, VolumeControl, part.volume);
        // The part's pan is an offset from the centre, so 0 sits in the middle and -64 is hard
        // left.
        fluid_synth_cc(m_Synth.get(), channel, PanControl, PanCentre + part.pan);
        fluid_synth_cc(m_Synth.get(), channel, ReverbControl, ReverbSend);
    }

    // Declared before the synthesiser so as to be destroyed after it, since a synthesiser must not
    // outlive its settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings{new_fluid_settings(),
                                                                                   delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth{nullptr, delete_fluid_synth};
};

}  // namespace

Wave Perform(const Score& score)
{
    // Sorts by time and keeps events of the same time in the order they were added. A note at 1.0
    // lasting 0.47 is struck at 1.0 and released at 1.47.
    std::multimap<double, Score::Note> events;
    for (Score::Note note : score.notes) {
        events.emplace(note.start, note);
        note.velocity = 0;
        events.emplace(note.start + note.length, note);
    }

    Orchestra orchestra(score.parts);
    Wave wave{.channels = 2};
    for (const auto& [time, note] : events) {
        orchestra.PlayUntil(time, wave);
        orchestra.Strike(note);
    }
    orchestra.PlayUntil(score.length + RingOut, wave);

    // The loop is as long as the score itself, so what rang out lies beyond the length given here.
    if (score.loops)
        wave.FoldIntoLoop(Wave::FramesIn(score.length));
    else
        wave.TrimEnds();
    return wave;
}

}  // namespace pack
