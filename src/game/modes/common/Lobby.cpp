/*
 * Holds what the lobbies share: the entry count, the way back and two text helpers. BindFrame must
 * have run before SetEntries, which writes to the label found there.
 */
#include "game/modes/common/Lobby.h"

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

void Lobby::BindFrame(const ui::Layout& layout)
{
    m_Entries = layout.Get<ui::Label>("Entries");
    AddHandler("Click_Close", &Lobby::Click_Close);
}

// Close comes first, so StepBack can't count on state that an override of Close resets, such as
// the selected content of a DifficultyLobby.
void Lobby::Click_Close()
{
    PlayClick();
    Close();
    StepBack();
}

void Lobby::StepBack()
{
    Hub::Get().OpenChallengeMenu();
}

void Lobby::SetEntries(int left, int most)
{
    m_Entries->SetText(Format(Text::EntriesLeft, left, most));
}

void Lobby::SetTickets(int ticket)
{
    SetEntries(Player().GetChargedItem(ticket), Tables().GetChargedItemMax(ticket));
}

void SetListedText(ui::Label& label, std::span<const TextId> texts, int place)
{
    if (place >= 0 && place < std::ssize(texts))
        label.SetText(GetText(texts[place]));
}

std::string DescribeTicketWait(int ticket, int units)
{
    // Due is the charge's start plus its length: started at 1000 and taking 600, it has 300 left
    // at 1300.
    const double due = Player().GetChargedTime(ticket) + Tables().GetChargedItemTime(ticket);
    return GetDateTime(due - SystemMgr::GetTimestamp(), units);
}

}  // namespace game
