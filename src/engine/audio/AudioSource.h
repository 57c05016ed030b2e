#pragma once

#include "engine/runtime/Component.h"

#include <optional>

namespace engine {

// Plays one packaged sound. If the package lacks it, that is noted and nothing plays.
class AudioSource final : public Component {
public:
    enum class Repeat { Once, Loop };

    AudioSource(const std::string& packagePath, Repeat repeat);

    void OnDestroy() override { Stop(); }

    // From the beginning, also if it is still playing.
    void Play();
    void Stop();
    void SetVolume(float volume);

private:
    std::optional<std::string> m_File;
    Repeat m_Repeat;
    float m_Volume = 1;
};

}  // namespace engine
