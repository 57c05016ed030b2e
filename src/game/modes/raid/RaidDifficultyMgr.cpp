#include "game/modes/raid/RaidDifficultyMgr.h"

#include "engine/ui/Widgets.h"
#include "game/modes/raid/RaidContentItem.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/modes/raid/RaidDifficultyItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void RaidDifficultyMgr::Bind(ui::Layout& layout)
{
    BindLobby<RaidDifficultyItem>(layout);
    Player().stageAdvanced.connect(sigc::mem_fun(*this, &RaidDifficultyMgr::SetScreen));
}

void RaidDifficultyMgr::Show(int type)
{
    m_SelectedContent = type;
    Open();
    SetScreen();
}

void RaidDifficultyMgr::SetScreen()
{
    if (!IsOpen())
        return;
    constexpr std::array Titles{Text::RaidTitle0, Text::RaidTitle1, Text::RaidTitle2};
    const ui::Layout& layout = GetLayout();
    SetListedText(*layout.Get<ui::Label>("Title"), Titles, m_SelectedContent);
    SetListedText(*layout.Get<ui::Label>("Hint"), RaidDescriptions, m_SelectedContent);
    layout.Get<ui::Texture>("Poster")->SetTexture(Format("Textures/Lobby/RaidPoster{0}", m_SelectedContent));
    FillList(Tables().GetRaidDifficultyCnt(m_SelectedContent));
    Update();
}

void RaidDifficultyMgr::Update()
{
    if (IsOpen())
        SetTickets(TicketId::Raid);
}

void RaidDifficultyMgr::Close()
{
    m_SelectedContent = -1;
    Lobby::Close();
}

void RaidDifficultyMgr::StepBack()
{
    RaidContentMgr::Instance()->Show();
}

}  // namespace game
