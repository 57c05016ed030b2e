#pragma once

#include "engine/ui/Widgets.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

// The guide quest's panel on the main screen, from the first rebirth on. It shows one step of a fixed chain,
// reads its progress from the lifetime counters, and mails its rewards.
class QuestMgr final : public SingleTon<QuestMgr> {
public:
    static void AddTo(Node& scene) { scene.AddChild("Quest").Add<QuestMgr>(); }

    void Awake() override;
    void Update() override;
    void SetScreen();

private:
    void Click_OnOff();
    void Click_Receive();

    Handle<ui::Layout> m_Panel;
    Handle<ui::Bar> m_Progress;
    Handle<ui::Button> m_Button;
    Handle<ui::Widget> m_ClaimableMark;
    std::vector<Handle<RewardIcon>> m_Rewards;
    int m_Step = 0;
};

}  // namespace game
