/*
 * Shows one hero's details and carries out summoning, awakening and grading. Each of the three
 * runs the same way: the click checks that the step is possible and the stock suffices, the player
 * confirms, and the callback spends, changes the hero, calls OnHeroChanged and shows a result
 * popup. All steps work on m_HeroNum, which Show sets. SetScreen loads the figure and plays the
 * voice for a newly shown hero, while ShowInfo redraws only the data and is used again after each
 * change.
 */
#include "game/heroes/details/HeroInfoMgr.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Numbers.h"
#include "game/heroes/HeroDisplay.h"
#include "game/heroes/Screens.h"
#include "game/heroes/details/HeroAwakeEffectMgr.h"
#include "game/heroes/details/HeroInfoCtl.h"
#include "game/heroes/details/HeroInfoSkillItem.h"
#include "game/heroes/details/UpgradeResultMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/meta/gacha/SummonEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/heroes.h"

#include <algorithm>

namespace game {

namespace {

constexpr int FirstGradeCost = 25;
// Any awakening beyond this one is celebrated like a summons.
constexpr int LastPlainAwakening = 4;
constexpr float UnownedStarAlpha = 0.3f;

std::string GrowingStat(TextId name, double value, double gain)
{
    return Format("{0}: {1} (+{2})", name, GetDoubleString(value), gain);
}

std::string Rate(TextId name, int perMille)
{
    return Format("{0}: {1}%", name, ToPercent(static_cast<float>(perMille)));
}

// The value is a ratio and can pass 1: 30 held at a cost of 25 gives 1.2 and the text "30/25". The
// cost must not be 0.
void ShowStock(ui::Bar& bar, double held, int cost)
{
    bar.SetValue(held / cost);
    bar.SetText(Format("{0}/{1}", held, cost));
}

// Nothing is spent here. The stock is only looked at, and the callback does the real spending once
// the player agrees.
void AskIfHeld(bool held, TextId shortage, TextId question, Callback onConfirm)
{
    if (held)
        AskToConfirm(question, std::move(onConfirm));
    else
        ShowMessage(shortage);
}

bool HoldsShardsFor(int hero)
{
    return Player().GetHeroAwakenItem(hero) >= Player().GetHeroAwakenCost(hero);
}

}  // namespace

void HeroInfoMgr::Bind(ui::Layout& layout)
{
    m_Skills = AddList<HeroInfoSkillItem>("Skills");
    m_Figure = AddPart<HeroInfoCtl>(*layout.Get<ui::Layout>("Figure"));
    AddHandler("Click_Summon", &HeroInfoMgr::Click_Summon);
    AddHandler("Click_Awaken", &HeroInfoMgr::Click_Awaken);
    AddHandler("Click_Upgrade", &HeroInfoMgr::Click_Upgrade);
    AddHandler("Click_Close", &HeroInfoMgr::Click_Close);
    // The figure is hidden for as long as the summoning effect is visible.
    SummonEffectMgr::Instance()->visibilityChanged.connect(
        Guarded([this](bool summoning) { SetHeroModelActive(!summoning); }));
}

void HeroInfoMgr::Show(int hero)
{
    // Set before opening, because the skill rows ask GetHero which hero to show.
    m_HeroNum = hero;
    Open();
    SetScreen();
}

void HeroInfoMgr::SetHeroModelActive(bool active)
{
    m_Figure->SetActive(active);
}

void HeroInfoMgr::SetScreen()
{
    // The figure comes before ShowInfo, because the stats read the attack time from its clip.
    m_Figure->SetHero(m_HeroNum);
    PlayVoice(Tables().GetHeroIntroVoice(m_HeroNum));
    ShowKind(GetLayout(), m_HeroNum);
    ShowInfo();
}

void HeroInfoMgr::ShowInfo()
{
    const ui::Layout& layout = GetLayout();
    const bool owned = Player().HasHero(m_HeroNum);
    m_Skills->Fill(Tables().GetValidSkillCount(m_HeroNum));
    layout.Get<ui::Label>("HeroName")->SetText(Tables().GetHeroName(m_HeroNum));
    layout.Get<ui::Sprite>("Ground")->SetGrey(!owned);
    layout.Get("Summon")->SetActive(!owned);
    layout.Get("Awaken")->SetActive(owned);
    layout.Get("Grading")->SetActive(owned);
    ShowStars();
    ShowStats();
    ShowShards();
    ShowMedals();
}

void HeroInfoMgr::ShowStars()
{
    const HeroCard::Look look = LookOf(m_HeroNum);
    const auto stars = GetLayout().GetAll<ui::Sprite>("Awakening/Star");
    for (int star = 0; star < std::ssize(stars); ++star) {
        // Star 0 belongs to awakening 0, so awakening 3 lights four stars.
        const bool reached = star <= look.awaken;
        stars[star]->SetActive(star <= Tables().GetHeroMaxAwaken(m_HeroNum));
        stars[star]->SetSprite(reached ? "UI_Star01_on" : "UI_Star01_off");
        // For a hero not yet owned, the stars it would start with are lit but faint.
        stars[star]->SetAlpha(reached && look.grey ? UnownedStarAlpha : 1);
    }
}

void HeroInfoMgr::ShowStats()
{
    const CSVMgr& tables = Tables();
    const int hero = m_HeroNum;
    // Stored levels count from 0, so 9 is shown as "LV: 10". A negative level counts as 0 for the
    // totals, but the label uses it as stored.
    const int lv = std::max(Player().GetHeroLv(hero), 0);
    const std::array stats{
        GrowingStat(Text::ShortAttack, tables.GetTotalATK(hero, lv), tables.GetAddATK(hero)),
        GrowingStat(Text::ShortDefense, tables.GetTotalDEF(hero, lv), tables.GetAddDEF(hero)),
        GrowingStat(Text::ShortHealth, tables.GetTotalHP(hero, lv), tables.GetAddHP(hero)),
        Format("LV: {0}", Player().GetHeroLv(hero) + 1),
        Rate(Text::StatDodge, tables.GetAvoid(hero)),
        Format("{0}: {1:0.##}{2}", Text::StatAttackTime, m_Figure->GetAttackSeconds(), Text::UnitSeconds),
        Rate(Text::StatCritical, tables.GetCritical(hero)),
        Rate(Text::StatCriticalDamage, tables.GetCriticalATK(hero)),
        Rate(Text::StatPierce, tables.GetPenetration(hero)),
        Rate(Text::StatAccuracy, tables.GetHitRate(hero)),
    };
    // The array's order must match the order of the labels in the layout. At least ten labels are
    // needed, since at() throws on a missing one.
    const auto labels = GetLayout().GetAll<ui::Label>("Stat");
    for (size_t stat = 0; stat < stats.size(); ++stat)
        labels.at(stat)->SetText(stats.at(stat));
}

void HeroInfoMgr::ShowShards()
{
    const ui::Layout& layout = GetLayout();
    const double held = Player().GetHeroAwakenItem(m_HeroNum);
    // CanAwaken is also false for a hero not owned, so ownership has to be tested as well;
    // otherwise such a hero would show a full bar.
    const bool complete = Player().HasHero(m_HeroNum) && !CanAwaken();
    layout.Get<ui::Sprite>("ShardIcon")->SetSprite(Format("Item{0}", Tables().GetAwakenItem(m_HeroNum)));
    layout.Get<ui::Button>("Awaken")->SetOn(!complete);

    const auto bar = layout.Get<ui::Bar>("Shards");
    ShowStock(*bar, held, Player().GetHeroAwakenCost(m_HeroNum));
    // At the highest awakening there is no next price, so this replaces the ratio and text just
    // set.
    if (complete) {
        bar->SetValue(1);
        bar->SetText(Format("{0}/MAX", held));
    }
}

void HeroInfoMgr::ShowMedals()
{
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Sprite>("MedalIcon")->SetSprite(Format("Item{0}", Tables().GetUpgradeItem(m_HeroNum)));
    layout.Get<ui::Button>("Upgrade")->SetOn(CanUpgrade());
    ShowStock(*layout.Get<ui::Bar>("Medals"), Player().GetHeroUpgradeItem(m_HeroNum), GetUpgradeCost(m_HeroNum));
}

// The price doubles with each grade: 25 at grade 0, 50 at 1, 200 at 3. The clamp keeps the shift
// within range, so a negative grade costs 25 as well.
int HeroInfoMgr::GetUpgradeCost(int hero)
{
    return FirstGradeCost << std::clamp(Player().GetHeroGrade(hero), 0, MaxGrade);
}

bool HeroInfoMgr::CanAwaken() const
{
    return Player().HasHero(m_HeroNum) && Player().GetHeroAwaken(m_HeroNum) < Tables().GetHeroMaxAwaken(m_HeroNum);
}

bool HeroInfoMgr::CanUpgrade() const
{
    return Player().HasHero(m_HeroNum) && Player().GetHeroGrade(m_HeroNum) < MaxGrade;
}

// Summoning and awakening both pay with the same shards. The price depends on the hero's present
// awakening, so call this before changing the hero. On false the callers stop without changing
// anything.
bool HeroInfoMgr::SpendShards() const
{
    return Player().UseResource(Tables().GetAwakenItem(m_HeroNum), Player().GetHeroAwakenCost(m_HeroNum));
}

void HeroInfoMgr::Click_Summon()
{
    PlayClick();
    if (!Player().HasHero(m_HeroNum))
        AskIfHeld(HoldsShardsFor(m_HeroNum), Text::TooFewShards, Text::ConfirmSummon, Guarded(&HeroInfoMgr::Summon));
}

void HeroInfoMgr::Click_Awaken()
{
    PlayClick();
    if (CanAwaken())
        AskIfHeld(HoldsShardsFor(m_HeroNum), Text::TooFewShards, Text::ConfirmAwakenHero,
                  Guarded(&HeroInfoMgr::Awaken));
}

void HeroInfoMgr::Click_Upgrade()
{
    PlayClick();
    if (CanUpgrade())
        AskIfHeld(Player().GetHeroUpgradeItem(m_HeroNum) >= GetUpgradeCost(m_HeroNum), Text::TooFewMedals,
                  Text::ConfirmGradeUp, Guarded(&HeroInfoMgr::Upgrade));
}

void HeroInfoMgr::Summon()
{
    // The state is checked again because the player has answered a question since the click.
    // Ownership comes first, so that no shards are spent on a hero already owned.
    if (Player().HasHero(m_HeroNum) || !SpendShards())
        return;
    Player().AddHero(m_HeroNum, HeroLog::Summoned);
    OnHeroChanged();
    SummonEffectMgr::Instance()->Show(m_HeroNum, SummonKind::New);
}

void HeroInfoMgr::Awaken()
{
    if (!SpendShards())
        return;
    Player().AddHeroAwaken(m_HeroNum);
    OnHeroChanged();
    // This reads the awakening after the raise, so going from 4 to 5 already gets the summoning
    // effect.
    if (Player().GetHeroAwaken(m_HeroNum) > LastPlainAwakening)
        SummonEffectMgr::Instance()->Show(m_HeroNum, SummonKind::FullyAwakened);
    else
        HeroAwakeEffectMgr::Instance()->Show(m_HeroNum);
}

void HeroInfoMgr::Upgrade()
{
    // Pay before raising: going from grade 1 to 2 costs 50, but the price would read 100 once the
    // grade is 2.
    if (!Player().UseResource(Tables().GetUpgradeItem(m_HeroNum), GetUpgradeCost(m_HeroNum)))
        return;
    Player().AddHeroGrade(m_HeroNum);
    OnHeroChanged();
    UpgradeResultMgr::Instance()->Show(Player().GetHeroGrade(m_HeroNum));
}

// Brings everything that shows the hero up to date. It runs after both the payment and the change,
// and before the result popup opens, so the screens behind are already current.
void HeroInfoMgr::OnHeroChanged()
{
    // The spend has marked the heroes by the price that this one had before.
    Player().CheckHeroUP();
    RefreshFighter(m_HeroNum);
    ShowInfo();
    HeroListMgr::Instance()->Reflesh();
    // The levels panel is redrawn only while open.
    if (HeroAndFairyMgr* panel = HeroAndFairyMgr::Instance(); panel->IsOpen())
        panel->SetScreen();
}

void HeroInfoMgr::Click_Close()
{
    PlayClick();
    // The introduction started by SetScreen may still be playing and would go on after the popup
    // has closed.
    Resources().StopSound(SoundGroup::Voice, Tables().GetHeroIntroVoice(m_HeroNum));
    Close();
}

}  // namespace game
