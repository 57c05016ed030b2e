/*
 * Looks up a packaged sound once, on construction, and passes calls on to the platform's speaker;
 * a sound that is not found is noted there and every later call leaves the speaker alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"

namespace engine {

AudioSource::AudioSource(const std::string& packagePath, Repeat repeat)
    : m_File(GetPlatform().package.Locate(packagePath)), m_Repeat(repeat)
{
    if (!m_File)
        Engine::Current().NoteMissing(packagePath);
}

void AudioSource::Play()
{
    if (m_File)
        GetPlatform().speaker.Play(*m_File, m_Volume, m_Repeat == Repeat::Loop);
}

void AudioSource::Stop()
{
    if (m_File)
        GetPlatform().speaker.Stop(*m_File);
}

void AudioSource::SetVolume(float volume)
{
    // Kept as well as passed on, because Play hands the speaker this value each time.
    m_Volume = volume;
    if (m_File)
        GetPlatform().speaker.SetVolume(*m_File, volume);
}

}  // namespace engine
