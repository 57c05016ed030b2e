#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"
#include "game/stage/hub/Counter.h"

namespace game {

class TempleSkill;

// The main screen, drawn over the stage: where the party is, what the player has, and the buttons that
// lead to everything else. It comes and goes with the scene.
class StageUIMgr final : public SingleTon<StageUIMgr> {
public:
    void Awake() override;
    void Start() override { SetScreen(); }
    void Update() override;

    void SetScreen();
    void Click_Boss();

private:
    void BindCounters();
    void AddHandlers();
    void AddDoor(std::string handler, Callback open);

    void SetBossButton();
    Routine BossAutoEnter();
    void UpdateCounters();
    void UpdateBadges();

    void Click_ItemInfo(int item);
    void Click_Item3();
    void Click_Item7();
    void Click_Item8();
    void Click_Contents();
    void Click_Temple();

    Handle<ui::Layout> m_Layout;
    Handle<ui::Label> m_BossCountdown;
    Handle<ui::Sprite> m_RebirthGlow;
    Handle<ui::Sprite> m_RebirthStone;
    Handle<TempleSkill> m_TempleSkill;

    std::vector<std::pair<int, Counter>> m_Items;
    Counter m_GoldTally;
    Counter m_ExpTally;

    struct {
        Handle<ui::Widget> contents, mail, attendance, achieve, event;
    } m_Badge;
};

}  // namespace game
