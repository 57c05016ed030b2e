/*
 * Shows the state of each challenge mode and opens its lobby on a click. While the menu is open,
 * Update refills the dungeon, raid and tower entries every frame, so an unlock or a spent try
 * shows without a call from outside. Clicks on these three go through MakeWayFor, which must agree
 * before the lobby is shown. The event has no Entry and is judged by the text of its label.
 */
#include "game/stage/hub/ChallengeMgr.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/modes/dungeon/DungeonContentMgr.h"
#include "game/modes/event/EventContentMgr.h"
#include "game/modes/raid/RaidContentMgr.h"
#include "game/modes/tower/TowerInfoMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/hub/AfterClick.h"
#include "game/stage/hub/ChallengeHelpMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/hub.h"

namespace game {

namespace {

// The event stage stays shut for as long as the layout gives its entry this line.
constexpr std::string_view ComingSoon = "COMMINGSOON";

}  // namespace

void ChallengeMgr::Bind(ui::Layout& layout)
{
    const auto findEntry = [&](const std::string& name, Unlock unlock) {
        return Entry{unlock, layout.Get<ui::Sprite>(name), layout.Get(name + "/Lock"),
                     layout.Get<ui::Label>(name + "/Entrance")};
    };
    m_Dungeon = findEntry("Dungeon", Unlock::Dungeon);
    m_Raid = findEntry("Raid", Unlock::Raid);
    m_Tower = findEntry("Tower", Unlock::Tower);
    m_EventEntrance = layout.Get<ui::Label>("Event/Entrance");

    AddHandler("Click_Dungeon", &ChallengeMgr::Click_Dungeon);
    AddHandler("Click_Raid", &ChallengeMgr::Click_Raid);
    AddHandler("Click_Tower", &ChallengeMgr::Click_Tower);
    AddHandler("Click_Event", &ChallengeMgr::Click_Event);
    AddHandler("Click_Help", AfterClick([] { ChallengeHelpMgr::Instance()->Show(); }));
}

void ChallengeMgr::Show()
{
    Open();
    // Filled at once, so the menu does not come up with the texts of its last showing.
    Update();
}

void ChallengeMgr::Update()
{
    if (!IsOpen())
        return;
    m_Dungeon.Show(Player().GetDungeon(), PlayerMgr::GetMaxDungeon());
    m_Raid.Show(Player().GetChargedItem(TicketId::Raid), Tables().GetChargedItemMax(TicketId::Raid));
    m_Tower.Show(Player().GetTower(), PlayerMgr::GetMaxTower());
}

void ChallengeMgr::Entry::Show(int left, int most) const
{
    const bool locked = !IsUnlocked(unlock);
    banner->SetGrey(locked);
    lock->SetActive(locked);
    // The value of the Unlock itself is printed as the number in the locked line, so renumbering
    // the enum changes what the player reads.
    entrance->SetText(locked ? Format(Text::UnlockedByRebirth, static_cast<int>(unlock))
                             : Format(Text::EntriesLeft, left, most));
}

bool ChallengeMgr::MakeWayFor(const Entry& entry)
{
    PlayClick();
    // The menu closes only after this check; a click on a locked entry leaves it open.
    if (!RequireUnlocked(entry.unlock))
        return false;
    Close();
    return true;
}

void ChallengeMgr::Click_Dungeon()
{
    if (!MakeWayFor(m_Dungeon))
        return;
    DungeonContentMgr::Instance()->Show();
    Guide::Get().Notify({Script::Dungeon});
}

void ChallengeMgr::Click_Raid()
{
    if (!MakeWayFor(m_Raid))
        return;
    RaidContentMgr::Instance()->Show();
    Guide::Get().Notify({Script::Raid});
}

void ChallengeMgr::Click_Tower()
{
    if (!MakeWayFor(m_Tower))
        return;
    TowerInfoMgr::Instance()->Show();
    Guide::Get().Notify({Script::Tower});
}

void ChallengeMgr::Click_Event()
{
    PlayClick();
    // The match is exact, and nothing in this class writes to the label, so the layout's text
    // alone decides.
    if (m_EventEntrance->GetText() == ComingSoon)
        return;
    Close();
    EventContentMgr::Instance()->Show();
}

}  // namespace game
