#pragma once

#include "engine/ui/Layout.h"
#include "game/core/Reward.h"
#include "game/core/SingleTon.h"

namespace engine::ui {
class Label;
class Sprite;
class Texture;
}  // namespace engine::ui

namespace game {

// Fills a <reward-icon> of a layout: the frame in the colour of the reward's grade, its icon or face, and
// its amount.
class RewardIcon final : public Component {
public:
    // What a tap on it does. One that takes no taps lets them through to whatever it lies on.
    enum class Tap { Through, ToolTip, SilentToolTip };

    // For Bind: takes charge of the icon at `path`, or of the numbered ones "Reward0", "Reward1" and so on.
    static RewardIcon& In(const ui::Layout& layout, std::string_view path = "Reward", Tap tap = Tap::Through);
    static std::vector<Handle<RewardIcon>> AllIn(const ui::Layout& layout, std::string_view path = "Reward",
                                                 Tap tap = Tap::Through);

    explicit RewardIcon(Tap tap) : m_Tap(tap) {}
    void Awake() override;

    // A reward of the kind None leaves an empty frame, and a count of 0 no amount.
    void Set(const Reward& reward);
    const Reward& GetReward() const { return m_Reward; }
    // In place of the reward's own amount, until the next Set.
    void SetAmount(std::string_view text);
    void SetGrey(bool grey);
    void SetActive(bool active) { GetNode().SetActive(active); }

    void ShowToolTip() const;

private:
    void OnClick();

    Tap m_Tap;
    Reward m_Reward;
    Handle<ui::Sprite> m_Frame;
    Handle<ui::Sprite> m_Icon;
    Handle<ui::Texture> m_Face;
    Handle<ui::Label> m_Amount;
};

Color FrameColorOf(const Reward& reward);

}  // namespace game
