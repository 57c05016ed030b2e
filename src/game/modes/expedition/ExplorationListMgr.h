#pragma once

#include "game/core/ScrollPopup.h"
#include "game/modes/expedition/Walker.h"
#include "game/tables/display/HeroCard.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

// One area of the expeditions: what it offers, the four heroes bound to it, those who could join them, and the
// buttons that send them off, call them back, hurry them and collect what they found.
class ExplorationListMgr final : public ScrollPopup<ExplorationListMgr> {
public:
    void Bind(ui::Layout& layout) override;
    void Show(int area);
    void Update() override;

    // These two take a row of the list of candidates.
    int GetHero(int row) const { return m_HeroList.at(row); }
    void AddHero(int row);
    // Rolls for the bonus that may follow a reward.
    void CheckBonus() const;

    void Click_HeroSlot(int slot);
    void Click_Auto();
    void Click_Start();
    void Click_Reward();
    // The three tiers, then the bonus.
    void Click_Box(int box);

private:
    ExpeditionState GetState() const { return GetExpeditionState(m_Selected); }
    int GetFreeSlots() const;
    void GetList();
    void SetScreen();
    void DrawOffer();
    void DrawState();
    void FillParty();
    void ExplorationFinish();
    void ExplorationCancel();
    Routine Animate();

    Handle<DynamicScroll> m_List;
    std::vector<Handle<HeroCard>> m_Slots;
    Handle<ui::Button> m_StartButton;
    Handle<ui::Button> m_AutoButton;
    Handle<ui::Button> m_RewardButton;
    Handle<ui::Label> m_Price;
    std::vector<int> m_HeroList;
    int m_Selected = 0;
    ExpeditionState m_Drawn = ExpeditionState::Idle;
    Walker m_Walker;
};

}  // namespace game
