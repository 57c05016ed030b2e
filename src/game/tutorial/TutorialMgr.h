#pragma once

#include "game/core/Guide.h"
#include "game/core/Popup.h"
#include "game/tutorial/overlay/Overlay.h"

#include <optional>

namespace game {

// Plays the tutorial's scripts, one at a time, over an overlay that leaves one control in reach. The player's
// record holds a count for each script that has been started: the number of the step that comes next.
// Only finished scripts are reported, so an interrupted one starts over after the next login. What it asks
// for may be impossible by then; it is then cut short, and counts as finished.
class TutorialMgr final : public NormalPopup<TutorialMgr>, public Guide {
public:
    void Bind(ui::Layout& layout) override;
    void LateUpdate() override;

    bool IsOverlayUp() const override { return IsOpen(); }
    bool IsPlaying(Script script) const override { return m_PlayingTuto == script; }
    void Check(Script script) override;
    void Advance(Script script) override;
    void Skip(Script script) override;
    void ShowInfo(const Callback& onClosed) override;
    void Forget() override { Stop(); }

private:
    // Goes on if the step waits for a tap, or for a gift whose popup has gone.
    void Answer(Step::Await answer);
    void Begin();
    void Perform();
    void Show(const Step& step);
    void Report();
    void End();
    void Stop();

    bool IsStuck() const;
    void CutShort();

    Overlay m_Overlay;
    std::optional<Script> m_PlayingTuto;
    std::optional<Step::Await> m_Awaited;
    bool m_Reported = false;
    float m_StuckSeconds = 0;
};

}  // namespace game
