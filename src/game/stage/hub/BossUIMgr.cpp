/*
 * Builds the screen over a boss battle and copies the first enemy's health into its bar each
 * frame. Whether the health display is visible is the only state kept between frames: it tells
 * Update if the name has been written yet.
 */
#include "game/stage/hub/BossUIMgr.h"

#include "game/battle/BoostMarks.h"
#include "game/battle/TempleSkill.h"
#include "game/battle/units/EnemyMgr.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/stage/boss/BossMgr.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/stage/hub/EpisodeSign.h"
#include "game/tables/CSVMgr.h"

namespace game {

void BossUIMgr::Awake()
{
    m_Layout = ui::Layout::Load("hub/BossUI", GetNode());
    m_Health = m_Layout->Get("Health");
    m_Name = m_Layout->Get<ui::Label>("Health/Name");
    m_ProgressBar = m_Layout->Get<ui::Bar>("Health/Bar");
    BoostMarks::AddTo(*m_Layout, BottomUIMgr::OpenBoostStore);
    GetNode().Add<TempleSkill>().UserSkillSet();
    AddHandler("Click_Exit", &BossUIMgr::Click_Exit);
    AddHandler("Click_Background", [](int) { Hub::Get().ClosePanels(); });
    m_Layout->Connect(*this);
}

void BossUIMgr::SetScreen()
{
    FillEpisodeSign(*m_Layout);
}

void BossUIMgr::Update()
{
    // Enemy 0 may be read only past this check.
    if (Units().GetEnemyListCnt() == 0) {
        m_Health->SetActive(false);
        return;
    }
    const EnemyMgr& boss = Units().GetEnemyList(0);
    // Name and level are written only as the display goes from hidden to shown. A frame without
    // enemies hides it, which makes the next boss's name be written.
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
