/*
 * Plays the awakening celebration as one routine that waits on two animators in turn. Show opens
 * the popup and starts it; the routine closes the popup when done. A restart of the system closes
 * it early through the same Close, which also stops the routine.
 */
#include "game/heroes/details/HeroAwakeEffectMgr.h"

#include "engine/scene/Animator.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/heroes/Screens.h"
#include "game/heroes/details/HeroInfoCtl.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr std::string_view Presentation = "Presentation";
constexpr std::string_view OpeningState = "play";
constexpr double LingerSeconds = 5;
constexpr const char* Awaken = "awaken";
constexpr const char* EndOnly = "end_only";
constexpr int NoAwakening = -1;

}  // namespace

void HeroAwakeEffectMgr::Bind(ui::Layout& layout)
{
    m_Figure = AddPart<HeroInfoCtl>(*layout.Get<ui::Layout>("Figure"));
    m_Opening = layout.Get<Animator>("Opening");
    m_Awakening = layout.Get<Animator>("Stars");
    Listen(System().restarting, this, &HeroAwakeEffectMgr::Close);
}

void HeroAwakeEffectMgr::Show(int hero)
{
    Open();
    StartRoutine(Presentation, Play(hero));
}

void HeroAwakeEffectMgr::Close()
{
    StopRoutine(Presentation);
    m_Figure->Clear();
    Popup::Close();
}

Routine HeroAwakeEffectMgr::Play(int hero)
{
    const ui::Layout& layout = GetLayout();
    // The caller has already raised the hero, so this is the new awakening.
    const int reached = Player().GetHeroAwaken(hero);
    // Awakening 0 has a star too, so a maximum of 5 takes six sockets.
    ShowFirst(layout.GetAll("Socket"), Tables().GetHeroMaxAwaken(hero) + 1);
    ShowFirst(layout.GetAll("Socket#/Lit"), 0);
    layout.Get("Finale")->SetActive(false);
    // The popup is used again, so the last run's awakening is taken back before the opening plays.
    m_Awakening->SetInteger(Awaken, NoAwakening);
    m_Awakening->SetBool(EndOnly, false);
    m_Figure->SetHero(hero);
    co_await EndOfFrame();

    co_await Until([this] { return !m_Opening->IsInState(OpeningState); });
    m_Awakening->SetInteger(Awaken, reached);
    // An animator reads its parameters in the next frame's update.
    co_await NextFrame();

    // Each awakening has its own state, such as "3.play" for the third.
    const std::string lighting = fmt::format("{}.play", reached);
    co_await Until([this, &lighting] { return !m_Awakening->IsInState(lighting); });
    m_Awakening->SetInteger(Awaken, NoAwakening);
    layout.Get("Finale")->SetActive(true);
    m_Figure->Attack();
    PlaySound(Fx::SummonReveal);

    co_await Seconds(LingerSeconds);
    // This must stay the last step, since Close stops this very routine.
    Close();
}

}  // namespace game
