/*
 * Draws the raid's name, the party's progress and the current boss's health over the battle. Bind
 * looks the widgets up once, and Update then polls RaidMgr and the enemy list, so the battle does
 * not have to report its changes here.
 */
#include "game/modes/raid/RaidUIMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/TwoButtonMgr.h"
#include "game/modes/raid/RaidMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/challenges.h"

namespace game {

void RaidUIMgr::Bind(ui::Layout& layout)
{
    const int raid = Player().GetPlayRaidIDX();
    BindFrame(layout, Tables().GetRaidName(Tables().GetRaidType(raid)), Tables().GetRaidDifficultyName(raid));
    BindTrack(layout);
    m_Boss = layout.Get("Boss");
    m_BossName = layout.Get<ui::Label>("Boss/Name");
    m_Slider = layout.Get<ui::Bar>("Boss/Health");
}

void RaidUIMgr::Update()
{
    TimedDisplay::Update();
    SetCursor(RaidMgr::Instance()->GetZoneReached());
    DrawBoss();
}

// The panel is hidden outside the boss phases, and also while the enemy list is empty, since entry
// 0 is read below.
void RaidUIMgr::DrawBoss()
{
    if (!RaidMgr::Instance()->IsBossFight() || Units().GetEnemyListCnt() == 0) {
        m_Boss->SetActive(false);
        return;
    }
    const EnemyMgr& boss = Units().GetEnemyList(0);
    // The name is written just when the panel appears. The walk between the bosses hides it, so
    // the second boss gets its own name.
    if (!m_Boss->IsActive())
        m_BossName->SetText(Format("LV{0} {1}", boss.GetLV(), Tables().GetHeroName(boss.GetTableID())));
    m_Boss->SetActive(true);
    m_Slider->SetValue(static_cast<float>(boss.GetHPShare()));
}

void RaidUIMgr::Click_Exit()
{
    AskToConfirmLoss(Text::RaidConfirmGiveUp, RaidMgr::Instance()->Guarded(&RaidMgr::GiveUp));
}

}  // namespace game
