/*
 * Remembers the current clip and the one before it, each with its own clock, and computes poses
 * from the elapsed times on request. CrossFade hands the current playback over to the fading one
 * and restarts the current clock, which then times both the new clip and the fade.
 */
#include "engine/scene/ClipPlayer.h"

#include "engine/scene/Model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {

ClipPlayer::ClipPlayer(const Model& model, std::vector<std::string> loopingClips, bool realTime)
    : m_Model(model),
      m_LoopingClips(std::move(loopingClips)),
      m_Current{.clock = Stopwatch(realTime)},
      m_Fading(m_Current)
{}

bool ClipPlayer::Has(std::string_view clip) const
{
    return m_Model.Data()->FindClip(clip) != nullptr;
}

float ClipPlayer::Length(std::string_view clip) const
{
    const Clip* found = m_Model.Data()->FindClip(clip);
    return found ? found->length : 0;
}

void ClipPlayer::CrossFade(std::string_view clip, float seconds)
{
    const Clip* found = m_Model.Data()->FindClip(clip);
    if (!found) {
        // A missing clip is only noted, and whatever is playing goes on.
        Engine::Current().NoteMissing(fmt::format("clip {} of {}", clip, GetNode().Name()));
        return;
    }
    // Only one earlier clip is kept. A cross-fade during another drops the oldest clip and fades
    // from the full pose of the one that was coming in.
    m_Fading = m_Current;
    m_FadeSeconds = seconds;
    m_Current.clip = found;
    // A clip without length never loops, which keeps PoseOf from taking a remainder by 0.
    m_Current.loops = found->length > 0 && std::ranges::find(m_LoopingClips, clip) != m_LoopingClips.end();
    m_Current.clock.Restart();
}

void ClipPlayer::Stop()
{
    m_Current.clip = nullptr;
    // With no fade left, CurrentPose gives the rest pose at once.
    m_FadeSeconds = 0;
}

bool ClipPlayer::IsPlaying(std::string_view clip) const
{
    return m_Current.clip && m_Current.clip->name == clip &&
           (m_Current.loops || m_Current.clock.Elapsed() < m_Current.clip->length);
}

Pose ClipPlayer::CurrentPose() const
{
    const float elapsed = m_Current.clock.Elapsed();
    // Also catches a fade of 0 seconds before the division below. At 0.1 into a fade of 0.4 the
    // new clip has a weight of 0.25.
    if (elapsed >= m_FadeSeconds)
        return PoseOf(m_Current);
    return BlendPoses(PoseOf(m_Fading), PoseOf(m_Current), elapsed / m_FadeSeconds);
}

Pose ClipPlayer::PoseOf(const Playback& playback) const
{
    const ModelData& data = *m_Model.Data();
    if (!playback.clip)
        return data.restPose;
    const float elapsed = playback.clock.Elapsed();
    return data.Sample(*playback.clip, playback.loops ? std::fmod(elapsed, playback.clip->length) : elapsed);
}

}  // namespace engine
