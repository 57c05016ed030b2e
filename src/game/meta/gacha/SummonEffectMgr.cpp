/*
 * Presents one hero through the Summon coroutine: Gather builds up light and sound, Introduce puts
 * up the texts, stars and voice, ShowOff plays a clip, and Hold leaves the hero standing until the
 * popup closes itself. Two flags steer it, both cleared by Show: m_SkipReady cuts the build-up and
 * the clip short, and m_SkipEnd ends the last hold. Close may also come from outside, and clears
 * the stage in either case.
 */
#include "game/meta/gacha/SummonEffectMgr.h"

#include "engine/scene/ClipPlayer.h"
#include "engine/ui/Widgets.h"
#include "game/core/ResourceMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

namespace {

constexpr float GatherSeconds = 4;
constexpr int Swells = 2;  // of the build-up's sound, the last of which ends as the hero appears
constexpr float HoldSeconds = 3;
constexpr int RarityWithThunder = 2;

}  // namespace

void SummonEffectMgr::Bind(ui::Layout& layout)
{
    m_HeroPos = layout.Get<Node>("Stand");
    m_GearEffect = layout.Get<Node>("Gear");
    m_ThunderEffect = layout.Get<Node>("Thunder");
    m_Arrival = layout.Get("Arrival");
    AddHandler("Click_BG", &SummonEffectMgr::Click_BG);
    Listen(System().restarting, this, &SummonEffectMgr::Close);
}

void SummonEffectMgr::Show(int hero, SummonKind kind)
{
    HideEffects();
    m_HeroPos->DestroyChildren();
    m_Arrival->SetActive(false);
    GetLayout().Get("Halo")->SetActive(false);
    m_SkipReady = m_SkipEnd = false;
    Open();
    visibilityChanged.emit(true);
    StartRoutine("Summon", Summon(hero, kind));
}

void SummonEffectMgr::Close()
{
    // When the popup is closed from outside, a routine left running would put up its hero on a
    // stage already cleared.
    StopRoutine("Summon");
    HideEffects();
    Popup::Close();
    m_HeroPos->DestroyChildren();
    visibilityChanged.emit(false);
}

Routine SummonEffectMgr::Summon(int hero, SummonKind kind)
{
    co_await Gather(hero);
    m_Hero = ResourceMgr::GetPrefab("hero", hero, *m_HeroPos);
    // Without a model there is no introduction, but the popup still holds and closes, so that a
    // caller who waits for GetIsVisible to turn false can go on.
    if (m_Hero) {
        m_Hero->SetLayerRecursively(m_HeroPos->Layer());
        Introduce(hero, kind);
        co_await ShowOff();
    }
    // From here one tap is enough to close, even if it is the first, because Click_BG copies this
    // flag into m_SkipEnd.
    m_SkipReady = true;
    co_await Hold(HoldSeconds, &m_SkipEnd);
    Close();
}

Routine SummonEffectMgr::Gather(int hero)
{
    m_ThunderEffect->SetActive(Tables().GetAwaken(hero) >= RarityWithThunder);
    m_GearEffect->SetActive(true);
    // Two swells of two seconds each fill the four seconds. A tap ends the one that plays and
    // keeps the next from starting.
    for (int swell = 0; swell < Swells && !m_SkipReady; ++swell) {
        PlaySound(Fx::SummonBuildUp);
        co_await Hold(GatherSeconds / Swells, &m_SkipReady);
    }
    // Without a tap, gear and thunder stay on behind the hero until Close.
    if (m_SkipReady)
        HideEffects();
}

void SummonEffectMgr::Introduce(int hero, SummonKind kind)
{
    const ui::Layout& layout = GetLayout();
    const CSVMgr& tables = Tables();
    const int shards = kind == SummonKind::Duplicate ? PlayerMgr::GetDuplicatePieces(hero) : 0;

    layout.Get<ui::Label>("Duplicate")->SetText(shards > 0 ? Format(Text::SummonDuplicate, shards) : "");
    int step = 0;
    // Stars are counted from 0, so rarity 0 lights one star and rarity 2 lights three.
    for (const auto& star : layout.GetAll("Star"))
        star->SetActive(kind == SummonKind::FullyAwakened || step++ <= tables.GetAwaken(hero));

    // The light behind the hero is the same for every hero: the stars tell how rare one is.
    layout.Get("Halo")->SetActive(true);
    m_Arrival->SetActive(true);
    PlaySound(Fx::SummonReveal);
    PlayVoice(tables.GetHeroIntroVoice(hero));
}

Routine SummonEffectMgr::ShowOff()
{
    const Handle<ClipPlayer> clips = m_Hero->GetInChildren<ClipPlayer>();
    if (!clips)
        co_return;
    // A hero without the skill clip shows the ready clip, and one with neither goes straight to
    // idle.
    const std::string_view clip = clips->Has("Skill1") ? "Skill1" : "Ready";
    if (clips->Has(clip)) {
        clips->Play(clip);
        co_await EndOfFrame();
        co_await Until([&] { return m_SkipReady || !clips->IsPlaying(clip); });
    }
    clips->Play("Idle");
}

Routine SummonEffectMgr::Hold(float seconds, const bool* cutShort)
{
    // The flag comes by pointer because a tap sets it while this coroutine is suspended; a copy
    // would never see the change.
    for (float elapsed = 0; elapsed <= seconds && !*cutShort; elapsed += Time().Delta())
        co_await NextFrame();
}

void SummonEffectMgr::HideEffects()
{
    m_GearEffect->SetActive(false);
    m_ThunderEffect->SetActive(false);
}

void SummonEffectMgr::Click_BG()
{
    // The order matters. The first tap copies false into m_SkipEnd and then sets m_SkipReady, and
    // the second copies true. The other way round, the first tap would end the last hold as well.
    m_SkipEnd = m_SkipReady;
    m_SkipReady = true;
}

}  // namespace game
