/*
 * Shows the account's level, records and pace, and lets the player change the name. Update
 * refreshes the experience and the best stage while the popup is open, whereas SetScreen writes
 * the rebirths and the pace on opening and when levelGained fires. Click_OK tests a name before it
 * reaches the player, the main screen and the server.
 */
#include "game/meta/profile/ProfileMgr.h"

#include "game/core/Hub.h"
#include "game/core/SceneName.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/meta.h"

namespace game {

void ProfileMgr::Bind(ui::Layout& layout)
{
    m_NameInput = layout.Get<ui::TextInput>("NameInput");
    m_Experience = layout.Get<ui::Bar>("Experience");
    m_BestStage = layout.Get<ui::Label>("BestStage/Value");
    AddHandler("Click_OK", &ProfileMgr::Click_OK);
    AddHandler("Click_Close", &ProfileMgr::Click_Close);
    Listen(Player().levelGained, this, &ProfileMgr::SetScreen);
}

void ProfileMgr::Update()
{
    if (!IsOpen())
        return;
    const PlayerMgr& player = Player();
    // Levels count from 0 in the data and from 1 on the screen: level 4 with 30 of 120 reads "5
    // (30/120)" and fills a quarter of the bar.
    m_Experience->SetText(Format("{0} ({1}/{2})", player.GetLv() + 1, player.GetExp(), player.GetNeedExp()));
    m_Experience->SetValue(static_cast<double>(player.GetExp()) / player.GetNeedExp());
    m_BestStage->SetText(
        Format("{0}", player.GetAchievementProgress(AchievementCategory::Permanent, AchievementType::BestStage)));
}

void ProfileMgr::Show()
{
    Open();
    m_NameInput->SetValue(Player().GetName());
    SetScreen();
    Update();
}

void ProfileMgr::SetScreen()
{
    const PlayerMgr& player = Player();
    const ui::Layout& layout = GetLayout();
    // The heroes' levels get the same correction, one for each place in the party: a sum of 95 and
    // a party of 5 would make 100. The pace grows in step with this sum and with the play speed.
    const auto shownLevels = static_cast<float>(player.GetHeroLvSum() + PartySize);
    const float pace = shownLevels / LevelsForAStageAMinute * player.GetPlaySpeed();

    layout.Get<ui::Label>("Rebirths/Value")->SetText(std::to_string(player.GetResurrection()));
    layout.Get<ui::Label>("Pace/Value")->SetText(Format(Text::ProfilePaceValue, pace));
}

void ProfileMgr::Click_OK()
{
    PlayClick();
    const std::string& name = m_NameInput->GetValue();
    // An empty name, or one that CheckWord turns down, changes nothing.
    if (name.empty() || !Texts::Instance()->CheckWord(name))
        return;
    Player().SetName(name);
    if (System().GetSceneName() == SceneName::Stage)
        Hub::Get().RedrawMainScreen();
    // The call is given no name, so it comes after SetName.
    Network().UpdatePlayerName();
}

}  // namespace game
