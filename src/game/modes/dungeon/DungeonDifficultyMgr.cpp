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

void DungeonDifficultyMgr::Show(int content)
{
    m_SelectedContent = content;
    Open();
    FillList(Tables().GetDungeonDifficultyCount(content));
    SetScreen();
}

void DungeonDifficultyMgr::SetScreen()
{
    constexpr std::array Hints{Text::DungeonHint0, Text::DungeonHint1, Text::DungeonHint2};
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Title")->SetText(Tables().GetDungeonName(m_SelectedContent, 0));
    layout.Get<ui::Texture>("Poster")->SetTexture(Format("Textures/Lobby/DungeonPoster{0}", m_SelectedContent));
    SetListedText(*layout.Get<ui::Label>("Hint"), Hints, m_SelectedContent);
    SetEntries(Player().GetDungeon(), PlayerMgr::GetMaxDungeon());
}

void DungeonDifficultyMgr::Close()
{
    m_SelectedContent = -1;
    Lobby::Close();
}

void DungeonDifficultyMgr::StepBack()
{
    DungeonContentMgr::Instance()->Show();
}

}  // namespace game
