#pragma once

#include "game/core/Popup.h"

namespace game {

// The stories of the temple scene: the keeper's welcome, and the presenting of a prize that a donation has
// granted already. While one is told, the temples cannot be touched.
class TempleEffect final : public NormalPopup<TempleEffect> {
public:
    enum class Story { Intro, GetHero, GetArtifact };

    void Bind(ui::Layout& layout) override;
    void Show(Story story);
    // Goes on to whatever follows the story.
    void Close() override;

private:
    void SetScreen();
    void ShowPrize();

    Story m_Type = Story::Intro;
};

}  // namespace game
