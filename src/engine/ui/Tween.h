#pragma once

#include "engine/runtime/Node.h"

namespace engine::ui {

class AttributeList;

// Moves one property of a node between two values. It needs no canvas, so it turns camera rigs too. It
// costs nothing while it stands, and waits while its node is inactive.
class Tween : public Component {
public:
    enum class Property { Position, Scale, Rotation, Alpha };
    enum class Ease { Linear, In, Out, InOut, Back };
    enum class Loop { Once, Repeat, PingPong };

    struct Settings {
        Property property = Property::Position;
        Vec3 from{0};  // a rotation is Euler angles; an alpha is x
        Vec3 to{0};
        float duration = 0.3f;
        float delay = 0;
        Ease ease = Ease::InOut;
        Loop loop = Loop::Once;
        bool realTime = true;
    };

    Tween() = default;
    explicit Tween(const Settings& settings) : m_Settings(settings) {}

    // These go on from where it stands. At that end already, it finishes in the next frame.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Restart();
    void Stop() { SetEnabled(false); }
    // These jump to an end without finishing.
    void ResetToBeginning() { Sample(0); }
    void ResetToEnd() { Sample(1); }

    bool IsPlaying() const { return IsEnabled(); }
    bool IsForward() const { return m_Forward; }
    void SetDuration(float seconds) { m_Settings.duration = seconds; }
    void SetRange(Vec3 from, Vec3 to);
    // What it will have reached after so many more seconds of its own clock, if nobody steers it meanwhile.
    Vec3 Ahead(float seconds) const;
    void OnFinished(Callback call) { m_OnFinished = std::move(call); }

    // What it moves: its own node, or in a layout the widget that it stands in.
    Node& GetTarget() const { return m_MovesParent ? *GetNode().Parent() : GetNode(); }

    void Configure(const AttributeList& attributes);
    void Awake() override { Stop(); }
    void Update() override;

private:
    void Play(bool forward);
    void Sample(float progress);
    Vec3 ValueAt(float progress) const;

    Settings m_Settings;
    float m_Progress = 0;
    float m_Waited = 0;
    bool m_Forward = true;
    bool m_MovesParent = false;
    Callback m_OnFinished;
};

}  // namespace engine::ui
