#include "game/stage/hub/BossUIMgr.h"

#include "game/battle/BoostMarks.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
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
    // WIRE: temple skill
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
    // WIRE: boss health
}

void BossUIMgr::Click_Exit()
{
    PlayClick();
    // WIRE: BossMgr give up
}

}  // namespace game
