/*
 * Fills the screen for the dungeon that Show has stored, then lists one row for each of its
 * difficulties.
 */
#include "game/modes/dungeon/DungeonDifficultyMgr.h"

#include "engine/ui/Widgets.h"
#include "game/modes/dungeon/DungeonContentMgr.h"
#include "game/modes/dungeon/DungeonDifficultyItem.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/challenges.h"

namespace game {

void DungeonDifficultyMgr::Bind(ui::Layout& layout)
{
    BindLobby<DungeonDifficultyItem>(layout);
}

void DungeonDifficultyMgr::SetScreen()
{
    constexpr std::array Hints{Text::DungeonHint0, Text::DungeonHint1, Text::DungeonHint2};
    const int content = GetSelectedContent();
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Title")->SetText(Tables().GetDungeonName(content, 0));
    layout.Get<ui::Texture>("Poster")->SetTexture(Format("Textures/Lobby/DungeonPoster{0}", content));
    // Hints exist for dungeons 0 to 2; for a higher number the label keeps its text.
    SetListedText(*layout.Get<ui::Label>("Hint"), Hints, content);
    FillList(Tables().GetDungeonDifficultyCount(content));
    SetEntries(Player().GetDungeon(), PlayerMgr::GetMaxDungeon());
}

// Leads to the dungeon cards instead of the challenge menu. The selection has already been reset
// to -1 by then.
void DungeonDifficultyMgr::StepBack()
{
    DungeonContentMgr::Instance()->Show();
}

}  // namespace game
