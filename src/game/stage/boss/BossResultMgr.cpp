/*
 * Shows how a boss battle ended and pays out the chest of a win. ShowWin leaves the chest shut and
 * starts a countdown; a tap, the end of the countdown or the closing of the popup then leads to
 * Click_Box. OpenChest draws the reward and offers the close button with a countdown of its own,
 * which is where a loss begins. The flag m_ChestWaits joins these paths, so that a chest pays once
 * whichever comes first.
 */
#include "game/stage/boss/BossResultMgr.h"

#include "engine/scene/ParticleSystem.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/common.h"
#include "text/hub.h"

namespace game {

namespace {

// The two countdowns share a name, so that either ends the other.
constexpr std::string_view CountdownRoutine = "Countdown";
// Both countdowns show 5, 4, 3, 2, 1 and act a second after the 1. They wait in real seconds, so
// the game's time scale does not stretch them.
constexpr int CountdownSeconds = 5;

struct ChestLook {
    TextId name;
    std::string_view shut;
    std::string_view open;
};

ChestLook LookOf(Chest chest)
{
    switch (chest) {
    case Chest::Golden: return {Text::ChestGolden, "TreasureChest_01", "TreasureChest_02"};
    case Chest::Silver: return {Text::ChestSilver, "TreasureChest_03", "TreasureChest_04"};
    default: return {Text::ChestWooden, "TreasureChest_05", "TreasureChest_06"};
    }
}

bool FitsInChest(RewardType type)
{
    return type == RewardType::Item || type == RewardType::Hero || type == RewardType::Artifact;
}

}  // namespace

void BossResultMgr::Bind(ui::Layout& layout)
{
    m_Box = layout.Get<ui::Button>("Box");
    m_BoxCountdown = layout.Get<ui::Label>("Opens");
    m_Prize = layout.Get("Prize");
    m_Icon = RewardIcon::In(layout, "Reward", RewardIcon::Tap::ToolTip);
    m_CloseBtn = layout.Get<ui::Button>("Close");
    AddHandler("Click_Box", &BossResultMgr::Click_Box);
    AddHandler("Click_Close", &BossResultMgr::Click_Close);
}

void BossResultMgr::Show(bool victory)
{
    // Settles what an earlier call left behind: a chest still shut is opened and paid before the
    // new result appears.
    Close();
    Open();
    PlaySound(victory ? Fx::Victory : Fx::Defeat);

    const ui::Layout& layout = GetLayout();
    layout.Get("Won")->SetActive(victory);
    layout.Get("Lost")->SetActive(!victory);
}

void BossResultMgr::ShowLoss()
{
    Show(false);
    OfferClose();
}

void BossResultMgr::ShowWin(Chest chest)
{
    Show(true);
    const ui::Layout& layout = GetLayout();
    m_Chest = chest;
    // Must come after Show, whose call to Close would otherwise open the new chest at once.
    m_ChestWaits = true;
    m_Box->SetSprite(LookOf(chest).shut);
    layout.Get<ui::Label>("Won/Found")->SetText(Format(Text::ChestFound, LookOf(chest).name));
    layout.Get("Waiting")->SetActive(true);
    m_Prize->SetActive(false);
    m_CloseBtn->SetActive(false);
    layout.Get<ui::View>("Confetti")->Find<ParticleSystem>()->Play();
    StartRoutine(CountdownRoutine, BoxTimer());
}

// Whatever closes the popup, a chest that is still shut is not lost.
void BossResultMgr::Close()
{
    // Comes before the routine is stopped, because opening a chest starts the closing countdown,
    // which would otherwise run on behind a closed popup.
    Click_Box();
    StopRoutine(CountdownRoutine);
    Popup::Close();
}

void BossResultMgr::Click_Box()
{
    // The flag is cleared before the chest opens, so a further tap or a nested Close finds nothing
    // to pay.
    if (std::exchange(m_ChestWaits, false))
        OpenChest();
}

void BossResultMgr::OpenChest()
{
    Time().SetScale(Player().GetPlaySpeed());
    const Reward reward = Tables().DrawReward(static_cast<int>(m_Chest));
    // Given for each opened chest, whatever was drawn.
    Player().AddResource(ItemId::Offering, 1);

    const ui::Layout& layout = GetLayout();
    m_Box->SetSprite(LookOf(m_Chest).open);
    layout.Get("Waiting")->SetActive(false);
    if (FitsInChest(reward.type)) {
        Player().GrantReward(reward, HeroLog::BossOrExpedition);
        m_Prize->SetActive(true);
        m_Icon->Set(reward);
    }
    layout.Get<ui::View>("Confetti")->Find<ParticleSystem>()->Play();
    PlaySound(Fx::Reward);
    OfferClose();
}

void BossResultMgr::OfferClose()
{
    m_CloseBtn->SetActive(true);
    StartRoutine(CountdownRoutine, CloseTimer());
}

Routine BossResultMgr::BoxTimer()
{
    for (int left = CountdownSeconds; left > 0; --left) {
        m_BoxCountdown->SetText(std::to_string(left));
        co_await RealSeconds(1);
    }
    Click_Box();
}

Routine BossResultMgr::CloseTimer()
{
    for (int left = CountdownSeconds; left > 0; --left) {
        m_CloseBtn->SetText(Format(Text::ClosesIn, left));
        co_await RealSeconds(1);
    }
    Click_Close();
}

}  // namespace game
