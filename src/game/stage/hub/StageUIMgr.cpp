/*
 * Builds the stage's main screen in Awake, fills the slowly changing parts in SetScreen and polls
 * counters, badges and the rebirth images every frame. Buttons that merely open a screen are bound
 * through AddDoor; those with a condition or steps of their own have a Click method. On a boss
 * stage with automatic entry on, SetBossButton also starts a countdown, which ends in the same
 * Click_Boss as the button. SetScreen runs at the start and again whenever the bar's
 * RedrawMainScreen asks for it.
 */
#include "game/stage/hub/StageUIMgr.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/BoostMarks.h"
#include "game/battle/TempleSkill.h"
#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"
#include "game/meta/achievements/AchieveMgr.h"
#include "game/meta/attendance/AttendanceMgr.h"
#include "game/meta/event/EventMgr.h"
#include "game/meta/mail/MailMgr.h"
#include "game/meta/profile/ProfileMgr.h"
#include "game/meta/quest/QuestMgr.h"
#include "game/meta/ranking/RankingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/stage/hub/ContentsMgr.h"
#include "game/stage/hub/EpisodeSign.h"
#include "game/stage/hub/Unlocks.h"
#include "game/stage/rebirth/QuickBossMgr.h"
#include "game/stage/rebirth/RebirthMgr.h"
#include "game/stage/settings/OptionMgr.h"
#include "game/tables/display/ToolTipMgr.h"
#include "text/common.h"
#include "text/hub.h"

namespace game {

namespace {

// The countdown is started and looked up under this one name, which is how a second one is kept
// from starting.
constexpr std::string_view BossCountdownRoutine = "BossAutoEnter";

// The boss button steps aside for the temple skill.
constexpr Vec2 BossAlone{-585, -100};
constexpr Vec2 BossBesideTemple{-485, -100};

bool MenuOpen()
{
    return PopupMgr::Instance()->PopupCnt() > 0;
}

std::string Plain(double amount)
{
    return Format("{0}", amount);
}

std::string Big(double amount)
{
    return GetDoubleString(amount);
}

std::string BigRounded(double amount)
{
    return GetDoubleString(amount, true);
}

}  // namespace

void StageUIMgr::Awake()
{
    m_Layout = ui::Layout::Load("hub/StageUI", GetNode());
    QuestMgr::AddTo(GetNode());
    m_BossCountdown = m_Layout->Get<ui::Label>("Boss/Countdown");
    m_RebirthGlow = m_Layout->Get<ui::Sprite>("Rebirth/Glow");
    m_RebirthStone = m_Layout->Get<ui::Sprite>("Rebirth/Stone");
    m_Badge = {.contents = m_Layout->Get("Contents/Badge"),
               .mail = m_Layout->Get("Mail/Badge"),
               .attendance = m_Layout->Get("Attendance/Badge"),
               .achieve = m_Layout->Get("Achieve/Badge"),
               .event = m_Layout->Get("Event/Badge")};
    BindCounters();
    BoostMarks::AddTo(*m_Layout, BottomUIMgr::OpenBoostStore);
    m_TempleSkill = GetNode().Add<TempleSkill>();
    AddHandlers();
    m_Layout->Connect(*this);
}

void StageUIMgr::BindCounters()
{
    // The item's number picks both the label and the resource that UpdateCounters reads: item 3 is
    // bound to "Item3/Amount" and later shows GetResource(3).
    const auto addItem = [this](int item, Counter::Notation notation, std::optional<double> shown) {
        m_Items.emplace_back(item, Counter(m_Layout->Get<ui::Label>(Format("Item{0}/Amount", item)), notation, shown));
    };
    // Gold, stones and the gold of the stage start from the 0 that the layout shows.
    constexpr double LayoutAmount = 0;
    // An empty optional differs from any amount, so the first Show writes these labels even for 0.
    // Those that start from LayoutAmount skip that write until the amount is something other than
    // 0.
    addItem(ItemId::Diamond, Counter::Grouped, std::nullopt);
    addItem(ItemId::StarToken, Counter::Grouped, std::nullopt);
    addItem(ItemId::QuickBossTicket, Counter::Grouped, std::nullopt);
    addItem(ItemId::Gold, Big, LayoutAmount);
    addItem(ItemId::Stone, BigRounded, LayoutAmount);
    m_GoldTally = {m_Layout->Get<ui::Label>("Tally/Gold"), Big, LayoutAmount};
    m_ExpTally = {m_Layout->Get<ui::Label>("Tally/Exp"), Plain};
}

void StageUIMgr::AddHandlers()
{
    AddDoor("Click_Option", [] { OptionMgr::Instance()->Show(); });
    AddDoor("Click_Item1", [] { Hub::Get().OpenStore(Hub::StoreTab::Diamonds); });
    AddDoor("Click_Item2", [] { Hub::Get().OpenStore(Hub::StoreTab::Gold); });
    AddDoor("Click_Mail", [] { MailMgr::Instance()->Show(); });
    AddDoor("Click_Rank", [] { RankingMgr::Instance()->Show(RankingType::Stage); });
    AddDoor("Click_Event", [] { EventMgr::Instance()->Show(); });
    AddDoor("Click_Attendance", [] { AttendanceMgr::Instance()->Show(); });
    AddDoor("Click_Profile", [] { ProfileMgr::Instance()->Show(); });
    AddDoor("Click_Achieve", [] {
        AchieveMgr::Instance()->Show();
        Guide::Get().Notify({Script::Achieve});
    });

    AddHandler("Click_Boss", &StageUIMgr::Click_Boss);
    AddHandler("Click_ItemInfo", &StageUIMgr::Click_ItemInfo);
    AddHandler("Click_Item3", &StageUIMgr::Click_Item3);
    AddHandler("Click_Item7", &StageUIMgr::Click_Item7);
    AddHandler("Click_Item8", &StageUIMgr::Click_Item8);
    AddHandler("Click_Contents", &StageUIMgr::Click_Contents);
    AddHandler("Click_Temple", &StageUIMgr::Click_Temple);
    AddHandler("Click_Background", [](int) { Hub::Get().ClosePanels(); });
}

// A button that only puts the bar's panels away and opens a screen.
void StageUIMgr::AddDoor(std::string handler, Callback open)
{
    AddHandler(std::move(handler), [open = std::move(open)](int) {
        PlayClick();
        Hub::Get().ClosePanels();
        open();
    });
}

void StageUIMgr::SetScreen()
{
    FillEpisodeSign(*m_Layout);
    m_Layout->Get<ui::Label>("Profile/Name")->SetText(Player().GetName());
    // The level is counted from 0 and shown from 1.
    m_Layout->Get<ui::Label>("Profile/Level")->SetText(std::to_string(Player().GetLv() + 1));
    m_Layout->Get("Event")->SetActive(Player().GetEventDays() > 0);
    SetBossButton();
    m_TempleSkill->UserSkillSet();
}

void StageUIMgr::SetBossButton()
{
    const auto button = m_Layout->Get("Boss");
    button->SetPosition(TempleSkill::IsAvailable() ? BossBesideTemple : BossAlone);
    button->SetActive(Player().IsBossStage());

    // SetScreen can come back while a count is going on. Without the check for a running routine,
    // two countdowns would lower the same number and the boss would start early.
    if (Player().IsBossStage() && Prefs().GetBossAuto() && !IsRoutineRunning(BossCountdownRoutine))
        StartRoutine(BossCountdownRoutine, BossAutoEnter());
}

Routine StageUIMgr::BossAutoEnter()
{
    while (true) {
        // One real second at any game speed, which still stands while the game is paused.
        const float speed = Player().GetPlaySpeed();
        // At speed 2 this waits 2 game seconds, which pass in one real second. At speed 0 it asks
        // for 1 rather than 0, because a wait of no length would let the count run on during a
        // pause.
        co_await Seconds(speed > 0 ? speed : 1);
        // The boss does not start under a menu that the player is reading: the count goes on a second after
        // the last one is shut.
        if (MenuOpen()) {
            co_await Until([] { return !MenuOpen(); });
            continue;
        }

        // The count lives in the player's data, not in the routine. From 3, the label reads 2,
        // then 1, and at the third step the text is cleared and the fight begins. A count that is
        // already 0 or less enters after the first wait.
        Player().SetBossAutoCnt(Player().GetBossAutoCnt() - 1);
        if (Player().GetBossAutoCnt() <= 0)
            break;
        m_BossCountdown->SetText(Format(Text::BossCountdown, Player().GetBossAutoCnt()));
    }
    m_BossCountdown->SetText("");
    Click_Boss();
}

void StageUIMgr::Update()
{
    UpdateCounters();
    UpdateBadges();

    const bool mayBeReborn = Player().GetEnableResurrection();
    m_RebirthGlow->SetSprite(mayBeReborn ? "UI_Rebirth01" : "Empty");
    m_RebirthStone->SetSprite(mayBeReborn ? "UI_Rebirth02" : "UI_Rebirth03");
}

void StageUIMgr::UpdateCounters()
{
    for (auto& [item, counter] : m_Items)
        counter.Show(Player().GetResource(item));
    m_GoldTally.Show(Battle().GetData(BattleController::Earning::Gold));
    m_ExpTally.Show(Battle().GetData(BattleController::Earning::Experience));
}

void StageUIMgr::UpdateBadges()
{
    // The unlock is tested first, so a menu that is still locked wears no badge, whatever news it
    // holds.
    m_Badge.contents->SetActive(IsUnlocked(Unlock::Contents) && ContentsMgr::HasNews());
    m_Badge.mail->SetActive(Player().Badges().mail);
    m_Badge.attendance->SetActive(Player().Badges().attendance);
    m_Badge.achieve->SetActive(Player().CheckAchieve());
    m_Badge.event->SetActive(Player().CheckEvent());
}

// Both the button and the end of the countdown arrive here, so the click sounds in either case.
void StageUIMgr::Click_Boss()
{
    PlayClick();
    // The stage's menus would stay over the fight.
    PopupMgr::Instance()->ClearPopup();
    // Going in once switches automatic entry on, so a later boss stage starts the countdown by
    // itself in SetBossButton.
    Prefs().SetBossAuto(true);
    Player().SetBossAutoCnt(0);
    System().MoveScene(SceneName::Boss);
    Guide::Get().Notify({Script::Boss});
}

void StageUIMgr::Click_ItemInfo(int item)
{
    PlayClick();
    // The button's number serves twice: it finds the Info widget where the tooltip is placed, and
    // it is the item that the tooltip describes.
    ToolTipMgr::Instance()->Show(m_Layout->Get(Format("Item{0}/Info", item))->GetCanvasPosition(), RewardType::Item,
                                 item);
}

void StageUIMgr::Click_Item3()
{
    PlayClick();
    Hub::Get().ClosePanels();
    // The guide is told before the check, so it hears of the click even when rebirth is not
    // possible yet and only the message appears.
    Guide::Get().Notify({Script::Resurrection});
    if (Player().GetEnableResurrection())
        RebirthMgr::Instance()->Show();
    else
        ShowMessage(Format(Text::NeedsStage, RebirthMinStage));
}

// Star tokens are won in the tower.
void StageUIMgr::Click_Item7()
{
    PlayClick();
    if (RequireUnlocked(Unlock::Tower))
        BottomUIMgr::Instance()->Click_Tower();
}

void StageUIMgr::Click_Item8()
{
    PlayClick();
    QuickBossMgr::Instance()->Show();
}

void StageUIMgr::Click_Contents()
{
    PlayClick();
    // Refused before anything is closed, so the panels stay as they were.
    if (!RequireUnlocked(Unlock::Contents))
        return;
    Hub::Get().ClosePanels();
    ContentsMgr::Instance()->Show();
}

void StageUIMgr::Click_Temple()
{
    PlayClick();
    // Entry hangs on the player's record for the temple script, not on an Unlock as with the tower
    // and the contents menu. A refusal shows its message and returns before the panels are closed
    // or the scene is changed.
    if (!Player().CheckTuto(KeyOf(Script::Temple))) {
        ShowMessage(Text::TempleNotYet);
        return;
    }
    Hub::Get().ClosePanels();
    Guide::Get().Notify({Script::Temple});
    System().MoveScene(SceneName::Temple);
}

}  // namespace game
