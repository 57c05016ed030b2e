/*
 * Shows the chosen raid's title, hint and poster with a row for each difficulty, and leads back to
 * the list of raids. The raid's number picks the texts and the poster, so a new raid needs an
 * entry in each.
 */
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
    // Redraws the rows when the player advances, since that may unlock a difficulty.
    Player().stageAdvanced.connect(sigc::mem_fun(*this, &RaidDifficultyMgr::SetScreen));
}

void RaidDifficultyMgr::SetScreen()
{
    // The signal stays connected while the lobby is closed, so it can arrive with nothing on show.
    if (!IsOpen())
        return;
    constexpr std::array Titles{Text::RaidTitle0, Text::RaidTitle1, Text::RaidTitle2};
    const int content = GetSelectedContent();
    const ui::Layout& layout = GetLayout();
    SetListedText(*layout.Get<ui::Label>("Title"), Titles, content);
    SetListedText(*layout.Get<ui::Label>("Hint"), RaidDescriptions, content);
    layout.Get<ui::Texture>("Poster")->SetTexture(Format("Textures/Lobby/RaidPoster{0}", content));
    FillList(Tables().GetRaidDifficultyCnt(content));
    Update();
}

void RaidDifficultyMgr::Update()
{
    if (IsOpen())
        SetTickets(TicketId::Raid);
}

void RaidDifficultyMgr::StepBack()
{
    // Show opens the list and fills it again.
    RaidContentMgr::Instance()->Show();
}

}  // namespace game
