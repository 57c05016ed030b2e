/*
 * Stops the game, shows how the battle ended and, after a win, lets the player open one chest.
 * Show draws the prize and sets m_Open, the first Click_Box clears it and hands the prize over,
 * and Click_Close works only while it is clear. After a defeat it is never set, so the chests are
 * dead and the popup can be closed at once.
 */
#include "game/modes/common/ChestResult.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/battle/BattleMgr.h"
#include "game/core/Sounds.h"
#include "game/modes/common/Prize.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"

namespace game {

namespace {

// Goes back to the speed the player has chosen, which need not be 1.
void Resume()
{
    Time().SetScale(Player().GetPlaySpeed());
}

}  // namespace

void ChestResult::Bind(ui::Layout& layout)
{
    m_Icon = RewardIcon::In(layout, "Reward", m_Terms.prizeTap);
    AddHandler("Click_Box", &ChestResult::Click_Box);
    AddHandler("Click_Close", &ChestResult::Click_Close);
}

void ChestResult::Show()
{
    const bool won = Battle().GetResult() == BattleResult::Success;
    Time().SetScale(0);
    Open();
    PlaySound(won ? Fx::Victory : Fx::Defeat);

    m_Open = won;
    // The chest picked later has no influence on the prize. After a defeat nothing is drawn, and
    // whatever m_Reward holds cannot be claimed.
    if (won)
        m_Reward = Tables().DrawReward(GetRewardGroup());
    const ui::Layout& layout = GetLayout();
    // Shuts every chest again, since one may still show as open from an earlier battle.
    for (const auto& chest : layout.GetAll<ui::Sprite>("Box#/Chest"))
        chest->SetSprite(m_Terms.shutSprite);
    layout.Get("Won")->SetActive(won);
    layout.Get("Lost")->SetActive(!won);
    layout.Get("LostEmblem")->SetActive(m_Terms.lostPicture);
    layout.Get("Opened")->SetActive(false);
    layout.Get("Close")->SetActive(!won);
    layout.Get("Waiting")->SetActive(won);
}

void ChestResult::Click_Box(int chest)
{
    // Cleared before anything is granted, so a second tap, on this chest or another, neither pays
    // out again nor spends another ticket.
    if (!std::exchange(m_Open, false))
        return;
    Resume();
    PlaySound(Fx::Reward);
    ShowPrize(chest, GrantPrize(m_Reward, HeroLog::RaidOrEventStage));
    Player().UseChargedItem(m_Terms.ticket);
    if (m_Terms.points > 0)
        Player().SetPoint(m_Terms.points);
}

void ChestResult::ShowPrize(int chest, bool granted)
{
    const ui::Layout& layout = GetLayout();
    layout.GetAll<ui::Sprite>("Box#/Chest").at(chest)->SetSprite(m_Terms.openSprite);
    const auto opened = layout.Get("Opened");
    // There is one picture of the opened prize for all the chests, so it is moved to the one
    // picked.
    opened->SetPosition(layout.GetAll<ui::Widget>("Box").at(chest)->GetPosition());
    opened->SetActive(true);
    layout.Get<ui::View>("Burst")->Find<ParticleSystem>()->Play();
    m_Icon->Set(m_Reward);
    // A prize that could not be granted leaves the chest open but shows no icon.
    m_Icon->SetActive(granted);
    layout.Get("Waiting")->SetActive(false);
    layout.Get("Close")->SetActive(true);
}

void ChestResult::Click_Close()
{
    // The close button shows only once the chests are done with, so only the back key comes here before: it
    // would take the player away from a prize that is still theirs to pick.
    if (m_Open)
        return;
    // After a defeat this is what sets the game going again; after a win the chest has done so
    // already, and repeating it changes nothing.
    Resume();
    PlayClick();
    Close();
    LeaveBattle();
}

}  // namespace game
