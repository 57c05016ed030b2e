/*
 * Fills one row of the achievement list from the tables and the player state. SetScreen turns the
 * row's position into a goal of the open tab, describes it in one of two ways, and ends with
 * ShowProgress. The describing methods also set m_Type and m_Done, which ShowProgress needs, so
 * they have to run first. A claim goes to the player state and the row is then filled again from
 * there.
 */
#include "game/meta/achievements/AchieveItem.h"

#include "game/core/Guide.h"
#include "game/meta/achievements/AchieveMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/meta.h"

namespace game {

void AchieveItem::Bind(ui::Layout& row)
{
    m_Card.Bind(row, Text::AchieveClaimed);
    AddHandler("Click_Reward", &AchieveItem::Click_Reward);
}

void AchieveItem::SetScreen()
{
    m_Category = AchieveMgr::Instance()->GetSelected();
    // The position in the list is not the goal's number; the table translates it, and the number
    // is what the player state is asked with.
    m_OrderNum = Tables().GetAchievementOrderNum(m_Category, GetNum());
    if (m_Category == AchievementCategory::Permanent)
        DescribeChainGoal();
    else
        DescribePeriodGoal();
    ShowProgress();
}

// Only the progress is drawn again; texts and m_Done stay as SetScreen left them.
void AchieveItem::Update()
{
    // The hour of play can come to its end while the player is looking at it.
    if (m_Category == AchievementCategory::Daily && m_Type == AchievementType::PlayHours)
        ShowProgress();
}

// A daily or weekly goal is a fixed entry of its category, and any checker value other than 0
// means that it has been claimed.
void AchieveItem::DescribePeriodGoal()
{
    const CSVMgr& tables = Tables();
    m_Type = tables.GetAchievePeriodType(m_Category, m_OrderNum);
    m_Done = Player().GetAchievementChecker(m_Category, m_OrderNum) != 0;
    m_Card.Describe(tables.GetAchievePeriodName(m_Category, m_OrderNum),
                    tables.GetAchievePeriodDescription(m_Category, m_OrderNum),
                    tables.GetAchievePeriodValue(m_Category, m_OrderNum),
                    RewardColumns{RewardType::Item, tables.GetAchievePeriodRewardType(m_Category, m_OrderNum),
                                  tables.GetAchievePeriodRewardValue(m_Category, m_OrderNum)},
                    Format("{0}", tables.GetAchievePeriodRewardValue(m_Category, m_OrderNum)));
}

void AchieveItem::DescribeChainGoal()
{
    const CSVMgr& tables = Tables();
    // For a chain, m_OrderNum names the chain, and the player state tells which table row it has
    // come to.
    const int row = Player().GetAchievePermanentIDX(m_OrderNum);
    m_Type = tables.GetAchievePermanentType(row);
    // A row with no next one ends the chain. It is shown as claimed, so its button stays off
    // whatever the progress.
    m_Done = tables.GetAchievePermanentNext(row) < 0;
    m_Card.Describe(tables.GetAchievePermanatName(row), tables.GetAchievePermanatDescription(row),
                    tables.GetAchievePermanentValue(row),
                    RewardColumns{RewardType::Item, tables.GetAchievePermanentRewardType(row),
                                  tables.GetAchievePermanentRewardValue(row)},
                    Format("{0}", tables.GetAchievePermanentRewardValue(row)));
}

void AchieveItem::ShowProgress()
{
    m_Card.SetProgress(Player().GetAchievementProgress(m_Category, m_Type), m_Done);
}

void AchieveItem::Click_Reward()
{
    // The card's button is on only when the goal is reached and not yet claimed, so this also
    // stops a second claim once the row has been redrawn.
    if (!m_Card.IsClaimable())
        return;
    Player().AddAchievementChecker(m_Category, m_OrderNum);
    // The whole row is filled again, not just the progress, because a claimed chain may now stand
    // at another goal with other texts and another reward.
    SetScreen();
    Guide::Get().Notify({Script::Achieve});
}

}  // namespace game
