/*
 * Runs the panel of the quests, which shows one step at a time. SetScreen reads the player's step
 * into m_Step and draws its texts and rewards, and Update measures the step's counter against its
 * goal to move the bar and switch the button. A click on the lit button mails the rewards and
 * draws the panel again from the player's step. The fold is kept as a preference, which
 * Click_OnOff changes and SetScreen applies.
 */
#include "game/meta/quest/QuestMgr.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

// The values of the panel's preference.
constexpr int Folded = 0;
constexpr int Unfolded = 1;

}  // namespace

void QuestMgr::Awake()
{
    m_Panel = ui::Layout::Load("meta/Quest", GetNode());
    m_Progress = m_Panel->Get<ui::Bar>("Progress");
    m_Button = m_Panel->Get<ui::Button>("Receive");
    m_ClaimableMark = m_Panel->Get("Badge");
    m_Rewards = RewardIcon::AllIn(*m_Panel, "Reward", RewardIcon::Tap::ToolTip);
    AddHandler("Click_OnOff", &QuestMgr::Click_OnOff);
    AddHandler("Click_Receive", &QuestMgr::Click_Receive);
    m_Panel->Connect(*this);
    SetScreen();
}

void QuestMgr::Update()
{
    // While the panel is hidden, m_Step may lie past the last quest, so this return also keeps the
    // tables from being asked about such a step.
    if (!m_Panel->IsActive() || !Player().GetCheckTime())
        return;
    const double now =
        Player().GetAchievementProgress(AchievementCategory::Permanent, Tables().GetQuestAchieveType(m_Step));
    const int goal = Tables().GetQuestAchieveValue(m_Step);
    // A goal that was met before its step began reads as more than done.
    m_Progress->SetText(Format("{0}/{1}", now, goal));
    // The counter is a double, so the division keeps its fraction: 5 of 20 gives 0.25, and 30 of
    // 20 gives 1.5.
    m_Progress->SetValue(now / goal);
    m_Button->SetOn(now >= goal);
    m_ClaimableMark->SetActive(now >= goal);
}

void QuestMgr::SetScreen()
{
    const CSVMgr& tables = Tables();
    m_Step = Player().GetQuest();
    // Shown from the first rebirth on and while steps are left: with 20 quests, step 19 still
    // shows and step 20 hides the panel.
    m_Panel->SetActive(Player().GetResurrection() > 0 && m_Step < tables.GetQuestCnt());
    if (!m_Panel->IsActive())
        return;

    // A value that is neither leaves the panel as it was.
    const int quest = Prefs().GetQuest();
    if (quest == Folded || quest == Unfolded) {
        m_Panel->Get("Details")->SetActive(quest == Unfolded);
        m_Panel->Get<ui::Sprite>("Arrow")->SetFlip(quest == Folded);
    }
    m_Panel->Get<ui::Label>("Name")->SetText(tables.GetQuestName(m_Step));
    m_Panel->Get<ui::Label>("Info")->SetText(
        Format(tables.GetQuestDescription(m_Step), tables.GetQuestAchieveValue(m_Step)));
    for (int slot = 0; slot < QuestRewardSlots; ++slot) {
        const Reward reward = tables.GetQuestReward(m_Step, slot);
        m_Rewards[slot]->Set(reward);
        // The panel counts every reward as a plain number, a speed's seconds too.
        m_Rewards[slot]->SetAmount(Format("{0}", reward.count));
        m_Rewards[slot]->SetActive(reward.type != RewardType::None);
    }
    // Brings the bar and the button to the new step without waiting for the next regular update.
    Update();
}

void QuestMgr::Click_OnOff()
{
    PlayClick();
    if (const int quest = Prefs().GetQuest(); quest == Folded || quest == Unfolded)
        Prefs().SetQuest(quest == Folded ? Unfolded : Folded);
    SetScreen();
}

void QuestMgr::Click_Receive()
{
    PlayClick();
    // The button's state, as Update last set it, decides here; the goal is not measured again.
    if (!m_Button->IsOn())
        return;
    ShowMessage(Text::RewardMailed);
    Player().SetQuest(1);
    for (int slot = 0; slot < QuestRewardSlots; ++slot) {
        // m_Step still names the step that was claimed, whatever the player's own step is by now,
        // because only SetScreen reads that anew. The rewards must therefore be mailed before it
        // runs.
        const auto [type, id, count] = Tables().GetQuestReward(m_Step, slot);
        // Each filled slot becomes a mail of its own, and an empty one sends nothing.
        if (type != RewardType::None)
            Network().InsertMail(Text::QuestMailTitle, Text::QuestMailBody, type, id, static_cast<int>(count));
    }
    SetScreen();
}

}  // namespace game
