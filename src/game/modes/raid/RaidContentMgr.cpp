/*
 * Lists the raids and passes the chosen one on to RaidDifficultyMgr, closing itself first.
 */
#include "game/modes/raid/RaidContentMgr.h"

#include "game/modes/raid/RaidContentItem.h"
#include "game/modes/raid/RaidDifficultyMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/TicketId.h"

namespace game {

void RaidContentMgr::Bind(ui::Layout& layout)
{
    BindLobby<RaidContentItem>(layout);
}

void RaidContentMgr::Show()
{
    Open();
    FillList(Tables().GetRaidTypeCnt());
    Update();
}

void RaidContentMgr::Update()
{
    if (IsOpen())
        SetTickets(TicketId::Raid);
}

void RaidContentMgr::SelectContents(int type)
{
    // LastChosen leaves the stored raid in place. The field starts at -1 too, so a raid must have
    // been chosen before this is used.
    if (type != LastChosen)
        m_SelectedContent = type;
    Close();
    RaidDifficultyMgr::Instance()->Show(m_SelectedContent);
}

}  // namespace game
