/*
 * Draws one party slot as a portrait and passes taps on to the battle. Awake binds the widgets,
 * which the other methods use without a check, so it has to run first. SetHeroBtn then ties the
 * portrait to a slot and shows or hides the health bar and the skill button; CheckHP and
 * SkillOnOff refresh what it left visible.
 */
#include "game/battle/HeroBtn.h"

#include "game/battle/UnitMgr.h"
#include "game/core/Hub.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SystemMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr std::string_view WaitingRing = "UI_circle01";
constexpr std::string_view ReadyRing = "UI_circle01_effect";

// Races 0 to 5 index the table, so race 1 gives 0x00a0ff; a race of 6, or a negative one, takes
// the colour of the others.
Color FrameColor(int race)
{
    constexpr auto ByRace = std::to_array<unsigned>({0xec0a51, 0x00a0ff, 0x85ffff, 0xc0adff, 0xff4a00, 0x74ff00});
    constexpr unsigned OtherRaces = 0x86db97;
    return Rgb(race >= 0 && race < std::ssize(ByRace) ? ByRace[race] : OtherRaces);
}

}  // namespace

void HeroBtn::Awake()
{
    ui::Layout& layout = *GetNode().Get<ui::Layout>();
    m_Face = layout.Get<ui::Texture>("Portrait");
    m_Frame = layout.Get<ui::Sprite>("Frame");
    m_Name = layout.Get<ui::Label>("Name");
    m_ProgressBar = layout.Get<ui::Bar>("HP");
    m_SkillBtn = layout.Get("Skill");
    m_SkillPicture = layout.Get<ui::Texture>("Picture");
    m_Ring = layout.Get<ui::Sprite>("Ring");
    m_Sweep = layout.Get<ui::Sprite>("Sweep");
    m_Seconds = layout.Get<ui::Label>("Seconds");
    AddHandler("Click_Face", &HeroBtn::Click_Face);
    AddHandler("Click_Skill", &HeroBtn::Click_Skill);
    layout.Connect(*this);
}

void HeroBtn::SetHeroBtn(int slot)
{
    // Units() dereferences the instance, so it may be called only once that is known to exist.
    // Without a battle, hero becomes -1 and the portrait goes blank, as for an empty slot.
    m_HeroMgr = UnitMgr::Instance() ? &Units().GetHeroMgr(slot) : nullptr;
    const int hero = m_HeroMgr ? m_HeroMgr->GetTableID() : -1;
    const bool occupied = hero >= 0;
    const bool hasSkill = occupied && Tables().GetAwaken(hero) > 0;
    m_Face->SetTexture(ResourceMgr::GetTexture("face", hero));
    m_Frame->SetColor(occupied ? FrameColor(Tables().GetRace(hero)) : ui::ThemeColor("panel"));
    m_Name->SetText(occupied ? Tables().GetHeroName(hero) : "");
    m_ProgressBar->SetActive(occupied);
    m_SkillBtn->SetActive(hasSkill);
    m_SkillPicture->SetTexture(ResourceMgr::GetTexture("skill", hasSkill ? m_HeroMgr->GetSkillID() : -1));
}

void HeroBtn::CheckHP()
{
    // An empty slot can still have a unit, so the pointer alone does not tell; SetHeroBtn hides
    // the bar there.
    if (!m_HeroMgr || !m_ProgressBar->IsActive())
        return;
    m_ProgressBar->SetValue(m_HeroMgr->GetHPShare());
    m_Face->SetGrey(m_HeroMgr->GetState() == Unit::NPCState::Dead);
}

void HeroBtn::SkillOnOff()
{
    if (!m_HeroMgr || !m_SkillBtn->IsActive())
        return;
    const bool ready = m_HeroMgr->ActiveSkillCheck();
    const int seconds = m_HeroMgr->GetSkillCoolSec();
    m_SkillPicture->SetGrey(!ready);
    m_Ring->SetSprite(ready ? ReadyRing : WaitingRing);
    // A ready skill clears both the sweep and the seconds; a negative count of seconds shows no
    // number either.
    m_Sweep->SetFillAmount(ready ? 0 : m_HeroMgr->GetSkillCoolPercent());
    m_Seconds->SetText(ready || seconds < 0 ? "" : std::to_string(seconds));
}

void HeroBtn::Click_Face()
{
    if (System().GetSceneName() == SceneName::Stage)
        Hub::Get().OpenHeroPanel();
}

void HeroBtn::Click_Skill()
{
    // Asks the unit again at the tap, as the button shows only what SkillOnOff last drew.
    if (m_HeroMgr && m_HeroMgr->ActiveSkillCheck())
        m_HeroMgr->ActiveSkillStart();
}

}  // namespace game
