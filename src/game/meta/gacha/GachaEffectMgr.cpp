/*
 * Plays the reveal of a finished draw as a chain of coroutines. Show fills the cards while they
 * are hidden and starts ShowGacha, which waits for the intro and then for one card after another,
 * and at last swaps the skip button for the OK button. The handlers of tap and skip just set
 * m_WasClick and m_WasSkip, which the coroutines read: a tap is used up by the step that sees it,
 * while a skip lasts until the next Show.
 */
#include "game/meta/gacha/GachaEffectMgr.h"

#include "engine/scene/Animator.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/meta/gacha/GachaItem.h"
#include "game/meta/gacha/SummonEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"

#include <algorithm>

namespace game {

namespace {

constexpr float LongestIntro = 5;
constexpr float PauseAfterCard = 1;
constexpr float PauseBeforeButton = 2;

}  // namespace

void GachaEffectMgr::Bind(ui::Layout& layout)
{
    m_Intro = layout.GetEach<Animator>({"MagicCircle", "Goddess"});
    for (const auto& card : layout.GetAll<ui::Layout>("Card"))
        m_Items.emplace_back(card->GetNode().Add<GachaItem>(*card));
    m_OKButton = layout.Get("Ok");
    m_SkipButton = layout.Get("Skip");
    m_AuraEffect = layout.Get("Aura");
    AddHandler("Click_BG", [this](int) { m_WasClick = true; });
    AddHandler("Click_Skip", [this](int) { m_WasSkip = true; });
    AddHandler("Click_OK", &GachaEffectMgr::Click_OK);
    Listen(Network().gachaDrawn, this, &GachaEffectMgr::Show);
    Listen(System().restarting, this, &GachaEffectMgr::Close);
}

void GachaEffectMgr::Show(const std::vector<GachaResult>& results)
{
    HideResults();
    Open();
    m_WasClick = m_WasSkip = false;
    m_SkipButton->SetActive(true);
    m_AuraEffect->SetActive(true);

    // From the last slot backwards, so that a single result lies in the middle.
    const size_t shown = std::min(results.size(), m_Items.size());
    // With ten slots and one result, the result goes to slot 9 and ShowGacha starts there. With
    // ten results, the first goes to slot 9 and the last to slot 0. Results beyond the number of
    // slots get no card.
    for (size_t result = 0; result < shown; ++result)
        m_Items[m_Items.size() - 1 - result]->SetScreen(results[result]);
    StartRoutine("ShowGacha", ShowGacha(m_Items.size() - shown));
}

void GachaEffectMgr::Close()
{
    // Stopped first: a routine that still waits on a hero would go on to the next card once the
    // summoning below has closed.
    StopRoutine("ShowGacha");
    if (IsOpen() && SummonEffectMgr::Instance()->GetIsVisible())
        SummonEffectMgr::Instance()->Close();
    HideResults();
    Popup::Close();
}

void GachaEffectMgr::HideResults()
{
    for (const auto& item : m_Items)
        item->GetNode().SetActive(false);
    m_OKButton->SetActive(false);
}

Routine GachaEffectMgr::ShowGacha(size_t firstSlot)
{
    co_await PlayIntro();
    for (size_t slot = firstSlot; slot < m_Items.size(); ++slot)
        co_await Reveal(slot);
    // Cards that turn up after a skip make no sound of their own, so one is played here for them.
    if (m_WasSkip)
        PlaySound(Fx::Reward);
    else
        co_await WaitOnClick(PauseBeforeButton);
    m_SkipButton->SetActive(false);
    m_OKButton->SetActive(true);
}

Routine GachaEffectMgr::PlayIntro()
{
    PlaySound(Fx::SummonBuildUp);
    // The time limit keeps an animation that never leaves its playing state from holding up the
    // cards.
    for (float elapsed = 0; elapsed <= LongestIntro && IsIntroPlaying(); elapsed += Time().Delta()) {
        // The exchange uses the tap up, so that it hurries the intro alone and not the first card
        // as well.
        if (m_WasSkip || std::exchange(m_WasClick, false))
            SkipIntro();
        if (m_WasSkip)
            break;
        co_await NextFrame();
    }
}

Routine GachaEffectMgr::Reveal(size_t slot)
{
    const GachaResult result = m_Items[slot]->GetResult();
    // A hero's card waits until its summoning has closed, and the aura is off for that time. After
    // a skip, the heroes still to come get a card but no summoning.
    if (result.type == RewardType::Hero && !m_WasSkip) {
        m_AuraEffect->SetActive(false);
        SummonEffectMgr::Instance()->Show(result.id, result.duplicate ? SummonKind::Duplicate : SummonKind::New);
        co_await Until([] { return !SummonEffectMgr::Instance()->GetIsVisible(); });
        m_AuraEffect->SetActive(true);
    }
    m_Items[slot]->GetNode().SetActive(true);
    if (m_WasSkip)
        co_return;
    PlaySound(Fx::Reward);
    co_await WaitOnClick(PauseAfterCard);
}

Routine GachaEffectMgr::WaitOnClick(float seconds)
{
    for (float elapsed = 0; elapsed <= seconds && !std::exchange(m_WasClick, false); elapsed += Time().Delta())
        co_await NextFrame();
}

bool GachaEffectMgr::IsIntroPlaying() const
{
    return std::ranges::any_of(m_Intro, [](const auto& animator) { return animator->IsInState("Playing"); });
}

void GachaEffectMgr::SkipIntro()
{
    for (const auto& animator : m_Intro)
        animator->SetTrigger("Skip");
}

void GachaEffectMgr::Click_OK()
{
    Close();
    // The guide is asked only while the player has no rebirth, and after the popup has closed.
    if (Player().GetResurrection() <= 0)
        Guide::Get().Check(Script::GachaB);
}

}  // namespace game
