/*
 * Runs the temple's button from the gauge to the strike. UserSkillSet stores the temple and its
 * grade, and UserSkillCheck refreshes the gauge at each update, where 0 means ready. A tap at 0
 * sets the temple flag in UnitMgr and starts both the banner and a delayed call. TweenEnd hides
 * the banner and clears the flag, while Damage builds one DamageParam and hands it to the fighting
 * enemies.
 */
#include "game/battle/TempleSkill.h"

#include "game/battle/BattleMgr.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/battle.h"

namespace game {

namespace {

constexpr double StrikeDelay = 2;
constexpr float DamagePerRebirth = 0.2f;
// A hit rate that never misses, and a penetration that turns the defence into damage.
constexpr double Overwhelming = 9999;

int GetHeroLvAverage()
{
    const std::vector<Unit*> heroes = Units().GetFighting(Side::Hero);
    int sum = 0;
    for (const Unit* hero : heroes)
        sum += hero->GetLV();
    // The division drops the fraction, so levels 10 and 13 average 11; with no hero fighting it
    // would be by zero, hence the 0.
    return heroes.empty() ? 0 : sum / static_cast<int>(heroes.size());
}

}  // namespace

bool TempleSkill::IsAvailable()
{
    return Player().GetTemple() >= 0 && Player().GetTempleGrade() > 0;
}

TextId TempleSkill::GetTempleName(int temple)
{
    constexpr std::array Names{Text::TempleEmber, Text::TempleTide, Text::TempleGale, Text::TempleMoon};
    return temple >= 0 && temple < std::ssize(Names) ? Names[temple] : TextId::None;
}

void TempleSkill::Awake()
{
    m_Layout = ui::Layout::Load("battle/TempleSkill", GetNode());
    m_SkillButton = m_Layout->Get<ui::Button>("UserSkill");
    m_Gauge = m_Layout->Get<ui::Sprite>("Gauge");
    m_ReadyMark = m_Layout->Get("Ready");
    m_Banner = m_Layout->Get("Banner");
    AddHandler("Click_UserSkill", &TempleSkill::Click_UserSkill);
    AddHandler("TweenEnd", &TempleSkill::TweenEnd);
    m_Layout->Connect(*this);
    UserSkillSet();
}

void TempleSkill::UserSkillSet()
{
    // Hiding the layout also stops UserSkillCheck, which returns early while it is inactive.
    m_Layout->SetActive(IsAvailable());
    if (!IsAvailable())
        return;
    // Damage reads both members when it lands, so a call between the tap and the strike changes
    // that strike.
    m_Temple = Player().GetTemple();
    m_Grade = Player().GetTempleGrade();
    m_SkillButton->SetSprite(Format("UserSkill{0}", m_Temple));
    m_Layout->Get<ui::Texture>("Picture")->SetTexture(ResourceMgr::GetTexture("UserSkill", m_Temple));
    for (const auto& label : m_Layout->GetEach<ui::Label>({"Name", "Title"}))
        label->SetText(GetText(GetTempleName(m_Temple)));
}

void TempleSkill::UserSkillCheck()
{
    if (!m_Layout->IsActive())
        return;
    const bool hasTarget =
        Battle().GetState() == GameState::Battle && Units().GetEnemyListCnt() > 0 && !Units().GetActiveSkill();
    // Without a target the gauge is held full, which hides the ready mark and makes
    // Click_UserSkill return.
    m_Gauge->SetFillAmount(hasTarget ? static_cast<float>(Player().GetTempleCoolPer()) : 1);
    m_ReadyMark->SetActive(m_Gauge->GetFillAmount() <= 0);
}

void TempleSkill::Click_UserSkill()
{
    PlayClick();
    // Refreshes the gauge first, so that a target lost since the last update blocks the tap.
    UserSkillCheck();
    if (m_Gauge->GetFillAmount() > 0)
        return;
    Units().SetTempleSkill(true);
    Player().SetTempleCool();
    PlayVoice(Tables().GetTempleVoice(m_Temple));
    m_Banner->SetActive(true);
    m_Layout->Get<ui::Tween>("Sweep")->Restart();
    Invoke("Damage", StrikeDelay, [this] { Damage(); });
}

void TempleSkill::TweenEnd()
{
    m_Banner->SetActive(false);
    Units().SetTempleSkill(false);
}

void TempleSkill::Damage() const
{
    const float base = static_cast<float>(Player().GetResurrection()) * DamagePerRebirth +
                       static_cast<float>(Tables().GetTempleDamage(m_Temple, m_Grade)) +
                       static_cast<float>(GetHeroLvAverage()) + static_cast<float>(Player().GetStageFull());
    DamageParam strike(-1, -1, DamageSource::Temple);
    // At 9999 the factor on the defence is 1 - 9.999 = -8.999, so a defence of 100 adds about 900
    // to the base.
    strike.peneration = Overwhelming;
    strike.hitRate = Overwhelming;
    strike.SetDamage(base, false, 1);

    // GetFighting returns a copy, so an enemy that leaves the list as it dies does not upset the
    // loop.
    const std::vector<Unit*> enemies = Units().GetFighting(Side::Enemy);
    std::for_each(enemies.rbegin(), enemies.rend(), [&](Unit* enemy) { enemy->SetDamage(strike); });
    Effects().CreateUserSkillEffect(Tables().GetTempleEffect(m_Temple, m_Grade));
}

}  // namespace game
