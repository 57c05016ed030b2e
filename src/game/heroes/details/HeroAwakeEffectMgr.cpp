#include "game/heroes/details/HeroAwakeEffectMgr.h"

#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/heroes/Screens.h"
#include "game/heroes/details/HeroInfoCtl.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

constexpr std::string_view Presentation = "Presentation";
constexpr double OpeningSeconds = 0.6;
constexpr double SecondsPerStar = 0.25;
constexpr double LingerSeconds = 5;

}  // namespace

void HeroAwakeEffectMgr::Bind(ui::Layout& layout)
{
    m_Figure = AddPart<HeroInfoCtl>(*layout.Get<ui::Layout>("Figure"));
    // It swallows the back key, which would otherwise shut the details behind it.
    AddHandler("Click_Close", [](int) {});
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
    const int reached = Player().GetHeroAwaken(hero) + 1;
    const auto stars = layout.GetAll("Socket#/Lit");
    ShowFirst(layout.GetAll("Socket"), Tables().GetHeroMaxAwaken(hero) + 1);
    ShowFirst(stars, 0);
    layout.Get("Finale")->SetActive(false);
    layout.Get<ui::Label>("HeroName")->SetText(Tables().GetHeroName(hero));
    m_Figure->SetHero(hero);
    co_await Seconds(OpeningSeconds);

    for (int lit = 1; lit <= reached; ++lit) {
        co_await Seconds(SecondsPerStar);
        ShowFirst(stars, lit);
    }
    layout.Get("Finale")->SetActive(true);
    m_Figure->Attack();
    PlaySound(Fx::SummonReveal);

    co_await Seconds(LingerSeconds);
    Close();
}

}  // namespace game
