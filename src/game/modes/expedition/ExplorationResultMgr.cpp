#include "game/modes/expedition/ExplorationResultMgr.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/modes/expedition/ExplorationListMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/expedition.h"

namespace game {

void ExplorationResultMgr::Bind(ui::Layout& layout)
{
    m_Icon = RewardIcon::In(layout, "Reward", RewardIcon::Tap::ToolTip);
    AddHandler("Click_Close", &ExplorationResultMgr::Click_Close);
}

void ExplorationResultMgr::Show(int group, Find find)
{
    m_Bonus = find == Find::Bonus;
    const Reward reward = Tables().DrawReward(group);
    Open();
    m_Icon->Set(reward);
    SetScreen(group);

    using enum RewardType;
    if (reward.type == Item || reward.type == Hero || reward.type == Artifact)
        Player().GrantReward(reward, HeroLog::BossOrExpedition);
}

void ExplorationResultMgr::SetScreen(int group)
{
    ui::Layout& layout = GetLayout();
    layout.Get<ui::Label>("Title")->SetText(GetText(m_Bonus ? Text::ExpeditionBonus : Text::ExpeditionHome));
    // The bonus find is told in its own words; only the regular find names the box it came from.
    layout.Get<ui::Label>("Info")->SetText(m_Bonus ? GetText(Text::ExpeditionFoundBonus)
                                                   : Format(Text::ExpeditionFound, Tables().GetRewardBoxName(group)));
    layout.Get<ui::View>("Effect")->Find<ParticleSystem>()->Play();
    PlaySound(Fx::Reward);
}

void ExplorationResultMgr::Click_Close()
{
    PlayClick();
    Close();
    // A restart closes popups too, when nothing more can be granted.
    if (!m_Bonus && Player().GetCheckTime())
        ExplorationListMgr::Instance()->CheckBonus();
}

}  // namespace game
