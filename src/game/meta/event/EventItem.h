#pragma once

#include "game/core/DynamicScrollItem.h"
#include "game/meta/GoalCard.h"

namespace game {

// One mission of the open day. Its progress follows the counters while it is on the screen.
class EventItem final : public DynamicScrollItem {
public:
    void Bind(ui::Layout& row) override;
    void SetScreen() override;
    void Update() override;

private:
    void Click_Reward();

    GoalCard m_Card;
    int m_EventIDX = -1;
};

// The missions of a day write a gold reward in the big-number form; the event's final reward writes every
// amount in full.
enum class MissionAmount { GoldAsBigNumber, Plain };
void DescribeMission(GoalCard& card, int mission, MissionAmount form);
std::string MissionAmountText(const Reward& reward, MissionAmount form);
// Does nothing unless the card shows it as ready.
void ClaimMission(const GoalCard& card, int mission);

}  // namespace game
