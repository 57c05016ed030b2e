/*
 * Shows the boss's health during the battle and offers the way out. Update takes its figures from
 * enemy 0 of the battle's units, and the exit button ends the battle through BossMgr::GiveUp.
 */
#include "game/stage/boss/BossUIMgr.h"

#include "game/battle/BoostMarks.h"
#include "game/battle/TempleSkill.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/stage/hub/EpisodeSign.h"
#include "game/tables/CSVMgr.h"

namespace game {

void BossUIMgr::Bind(ui::Layout& layout)
{
    FillEpisodeSign(layout);
    m_Health = layout.Get("Health");
    m_Name = layout.Get<ui::Label>("Health/Name");
    m_ProgressBar = layout.Get<ui::Bar>("Health/Bar");
    BoostMarks::AddTo(layout, BottomUIMgr::OpenBoostStore);
    GetNode().Add<TempleSkill>();
    AddHandler("Click_Exit", &BossUIMgr::Click_Exit);
    AddHandler("Click_Background", [](int) { Hub::Get().ClosePanels(); });
}

void BossUIMgr::Update()
{
    // Without an enemy there is nothing to read, so the panel is hidden and index 0 is left alone.
    if (Units().GetEnemyListCnt() == 0) {
        m_Health->SetActive(false);
        return;
    }
    const EnemyMgr& boss = Units().GetEnemyList(0);
    // The name is written only as the panel appears; the health bar follows on each update.
    if (!m_Health->IsActive()) {
        m_Name->SetText(Format("LV{0} {1}", boss.GetLV(), Tables().GetHeroName(boss.GetTableID())));
        m_Health->SetActive(true);
    }
    m_ProgressBar->SetValue(boss.GetHPShare());
}

void BossUIMgr::Click_Exit()
{
    PlayClick();
    BossMgr::Instance()->GiveUp();
}

}  // namespace game
