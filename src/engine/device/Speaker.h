#pragma once

#include <string>

namespace engine {

// The sound device. A sound is named by its file and never plays twice at the same time.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Starts the sound from its beginning. Volumes go from 0 to 1.
    virtual void Play(const std::string& file, float volume, bool loop) = 0;
    virtual void Stop(const std::string& file) = 0;
    virtual void SetVolume(const std::string& file, float volume) = 0;
};

}  // namespace engine
