/*
 * Draws a goal in two steps: Describe sets the texts, the reward and the goal, and SetProgress
 * then measures against that goal. Bind must come before both. SetProgress can be repeated alone
 * while the goal stays the same, and the button state it leaves is what IsClaimable reports.
 */
#include "game/meta/GoalCard.h"

#include "game/core/text/Texts.h"
#include "text/artifacts.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

void GoalCard::Bind(const ui::Layout& card, TextId claimedCaption)
{
    m_ClaimedCaption = claimedCaption;
    m_Reward = RewardIcon::In(card, "Reward", RewardIcon::Tap::ToolTip);
    m_Name = card.Get<ui::Label>("Name");
    m_Info = card.Get<ui::Label>("Info");
    m_ProgressBar = card.Get<ui::Bar>("Progress");
    m_Button = card.Get<ui::Button>("Claim");
    m_ClaimedMark = card.Get("Claimed");
}

void GoalCard::Describe(const std::string& name, const std::string& description, int goal, const Reward& reward,
                        const std::string& amount)
{
    m_Goal = goal;
    m_Reward->Set(reward);
    // Follows Set so that the caller's own wording of the count is the one that stays.
    m_Reward->SetAmount(Format("{0}{1}", amount, Text::CountUnit));
    m_Name->SetText(Format(name, goal));
    m_Info->SetText(Format(description, goal));
}

void GoalCard::SetProgress(double now, bool claimed)
{
    const bool reached = now >= m_Goal;
    m_ProgressBar->SetText(Format("{0} / {1}", now, m_Goal));
    // The bar stops at full: 45 of 60 gives 0.75, and 80 of 60 gives 1. A goal of 0 counts as
    // reached from 0 on, so it is not divided by.
    m_ProgressBar->SetValue(reached ? 1 : now / m_Goal);
    m_ProgressBar->SetFill(reached ? "Bar_green" : "Bar_blue");
    m_Button->SetOn(reached && !claimed);
    m_Button->SetText(GetText(claimed ? m_ClaimedCaption : Text::ClaimReward));
    m_ClaimedMark->SetActive(claimed);
}

}  // namespace game
