/*
 * Ties a difficulty row to its line in the dungeon table and to the line before it, which decides
 * the lock. Entering goes through the base class, which calls Choose before changing the scene;
 * sweeping pays out on the spot, without a battle.
 */
#include "game/modes/dungeon/DungeonDifficultyItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/SceneName.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/modes/dungeon/DungeonDifficultyMgr.h"
#include "game/modes/dungeon/DungeonRules.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/challenges.h"
#include "text/common.h"

namespace game {

DungeonDifficultyItem::DungeonDifficultyItem() : DifficultyItem(SceneName::Dungeon, Script::Dungeon) {}

void DungeonDifficultyItem::Bind(ui::Layout& row)
{
    DifficultyItem::Bind(row);
    m_RewardIcon = RewardIcon::In(row);
    m_SweepButton = row.Get<ui::Button>("Sweep");
    AddHandler("Click_Clear", &DungeonDifficultyItem::Click_Clear);
}

void DungeonDifficultyItem::SetScreen()
{
    const int content = DungeonDifficultyMgr::Instance()->GetSelectedContent();
    // Both indices must be set before Describe, since it calls Update, which reads them for the
    // lock and the sweep button.
    m_DungeonIDX = Tables().GetDungeonIDX(content, GetNum());
    m_PrevDungeonIDX = Tables().GetDungeonIDX(content, GetNum() - 1);
    Describe(CSVMgr::GetDungeonDifficultyName(GetNum()), Tables().GetDungeonDescription(m_DungeonIDX));
    m_RewardIcon->Set(DungeonReward(m_DungeonIDX));
}

void DungeonDifficultyItem::Update()
{
    DifficultyItem::Update();
    m_SweepButton->SetOn(IsDungeonCleared(m_DungeonIDX));
}

bool DungeonDifficultyItem::IsUnlocked() const
{
    // Row 0 has no row before it, so it is open without a look at the previous index.
    return GetNum() == 0 || IsDungeonCleared(m_PrevDungeonIDX);
}

void DungeonDifficultyItem::Choose()
{
    Player().SetPlayDungeon(m_DungeonIDX);
}

void DungeonDifficultyItem::Click_Clear()
{
    PlayClick();
    if (m_SweepButton->IsOn())
        AskToConfirm(Text::DungeonConfirmSweep, Guarded([this] { Clear(); }));
}

// Runs after the question has been answered, so the button is checked again. The panels close
// whether or not the payment succeeds, and the clear is counted only once it has been paid.
void DungeonDifficultyItem::Clear() const
{
    if (!m_SweepButton->IsOn())
        return;
    Hub::Get().ClosePanels();
    if (!PayDungeonClear(m_DungeonIDX)) {
        ShowMessage(Text::NotEnoughResources);
        return;
    }
    CountDungeonClear();
    ShowReward(Text::DungeonCleared, DungeonReward(m_DungeonIDX));
}

}  // namespace game
