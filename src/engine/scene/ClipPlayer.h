#pragma once

#include "engine/runtime/Component.h"
#include "engine/scene/ModelData.h"
#include "engine/scene/Stopwatch.h"

namespace engine {

class Model;

// Plays the named clips of a model. It only notes which clip began when; the pose is worked out when
// the model is drawn. A clip that does not loop holds its last pose.
class ClipPlayer : public Component {
public:
    ClipPlayer(const Model& model, std::vector<std::string> loopingClips, bool realTime = false);

    bool Has(std::string_view clip) const;

    // In seconds; 0 for a clip that the model lacks.
    float Length(std::string_view clip) const;

    // Both start the clip from its beginning, even if it is already playing.
    void Play(std::string_view clip) { CrossFade(clip, 0); }
    void CrossFade(std::string_view clip, float seconds);

    // Goes back to the rest pose.
    void Stop();

    bool IsPlaying(std::string_view clip) const;
    Pose CurrentPose() const;

private:
    struct Playback {
        const Clip* clip = nullptr;
        bool loops = false;
        Stopwatch clock;
    };

    Pose PoseOf(const Playback& playback) const;

    const Model& m_Model;  // on the same node, so it lives as long as this does
    std::vector<std::string> m_LoopingClips;
    Playback m_Current;
    Playback m_Fading;
    float m_FadeSeconds = 0;
};

}  // namespace engine
