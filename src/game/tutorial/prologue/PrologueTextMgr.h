#pragma once

#include "game/core/SingleTon.h"
#include "game/tutorial/prologue/Story.h"

namespace engine::ui {
class Label;
}

namespace game {

// Plays the prologue's subtitles: each line fades in with its voice, stays, and fades out.
class PrologueTextMgr final : public SingleTon<PrologueTextMgr> {
public:
    PrologueTextMgr(Handle<ui::Label> label, std::span<const Subtitle> lines, bool hideTextInTestMode);

    void Play();
    void Stop();
    bool GetIsPlaying() const { return m_IsPlaying; }

    void Awake() override { Stop(); }

private:
    Routine PlayLines();
    void Begin(const Subtitle& line);
    Routine Fade(float from, float to, float seconds);
    std::string Wording(TextId text) const;

    Handle<ui::Label> m_Label;
    std::span<const Subtitle> m_Elements;
    bool m_HideTextInTestMode;
    bool m_IsPlaying = false;
    Murmur m_Voice = Murmur::None;
};

}  // namespace game
