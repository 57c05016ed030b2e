#pragma once

#include "engine/device/Speaker.h"

#include <map>

namespace engine {

// The speaker of a machine that has none. It only remembers what it was asked.
class SilentSpeaker final : public Speaker {
public:
    struct Sound {
        int starts = 0;
        float volume = 0;
        bool looping = false;
    };

    void Play(const std::string& file, float volume, bool loop) override
    {
        Sound& sound = sounds[file];
        sound = {sound.starts + 1, volume, loop};
    }
    void Stop(const std::string& file) override { sounds[file].looping = false; }
    void SetVolume(const std::string& file, float volume) override { sounds[file].volume = volume; }

    std::map<std::string, Sound> sounds;
};

}  // namespace engine
