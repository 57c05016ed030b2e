/*
 * Plays sounds through SDL_mixer, or puts a silent speaker in its place when audio cannot be
 * opened. Playing a file loads it on first use and keeps it, with its channel, until the speaker
 * is destroyed. Stop and SetVolume look only among the sounds already loaded, so a file that was
 * never played is ignored.
 */
#include "engine/desktop/MixerSpeaker.h"

#include "engine/base/Log.h"
#include "engine/device/SilentSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cmath>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int FadeOutMilliseconds = 40;  // enough that a stop does not click
constexpr int Forever = -1;

// Gives every sound a mixer channel of its own, so no sound ever cuts off another.
class MixerSpeaker final : public Speaker {
public:
    ~MixerSpeaker() override
    {
        // The samples have to be freed while the mixer is still open.
        m_Sounds.clear();
        Mix_CloseAudio();
    }

    void Play(const std::string& file, float volume, bool loop) override
    {
        const Sound& sound = Load(file);
        if (!sound.samples)
            return;
        Mix_HaltChannel(sound.channel);
        SetVolume(file, volume);
        Mix_PlayChannel(sound.channel, sound.samples.get(), loop ? Forever : 0);
    }

    void Stop(const std::string& file) override
    {
        if (const auto found = m_Sounds.find(file); found != m_Sounds.end())
            Mix_FadeOutChannel(found->second.channel, FadeOutMilliseconds);
    }

    void SetVolume(const std::string& file, float volume) override
    {
        // The volume belongs to the samples, not to the channel; 0.5 becomes 64 of 128.
        if (const auto found = m_Sounds.find(file); found != m_Sounds.end() && found->second.samples)
            Mix_VolumeChunk(found->second.samples.get(), static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        int channel = 0;
    };

    const Sound& Load(const std::string& file)
    {
        const auto [entry, isNew] = m_Sounds.try_emplace(file);
        Sound& sound = entry->second;
        if (isNew) {
            // Sounds stay in the map, so its size gives each new one a free index: the third
            // raises the channels to 3 and takes channel 2.
            sound.channel = Mix_AllocateChannels(static_cast<int>(m_Sounds.size())) - 1;
            // After a failure the entry stays without samples, so the file is not tried again and
            // the warning comes once.
            sound.samples.reset(Mix_LoadWAV(file.c_str()));
            if (!sound.samples)
                LogWarning(fmt::format("cannot play {}: {}", file, Mix_GetError()));
        }
        return sound;
    }

    std::map<std::string, Sound> m_Sounds;
};

}  // namespace

std::unique_ptr<Speaker> MakeDesktopSpeaker()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames) == 0)
        return std::make_unique<MixerSpeaker>();
    LogWarning(fmt::format("no sound device ({}); playing in silence", SDL_GetError()));
    return std::make_unique<SilentSpeaker>();
}

}  // namespace engine
