/*
 * Draws one area's card, and on a tap opens that area's popup or, while it is locked, names the
 * stage it needs. SetItem draws what depends on the lock and then starts Animate, which keeps
 * redrawing the state, so a party's return shows without another SetItem.
 */
#include "game/modes/expedition/ExplorationItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/text/Numbers.h"
#include "game/modes/expedition/ExplorationListMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/expedition.h"

namespace game {
namespace {

constexpr float LockedAlpha = 0.5f;

std::string Describe(int area)
{
    switch (GetExpeditionState(area)) {
    case ExpeditionState::Running: return GetDateTime(GetExpeditionSecondsLeft(area), Walker::TimeUnits);
    case ExpeditionState::Finished: return GetText(Text::ExpeditionHome);
    // An idle area has no status text.
    default: return {};
    }
}

}  // namespace

void ExplorationItem::Bind(ui::Layout& card)
{
    m_Card = card;
    AddHandler("OnClick", &ExplorationItem::OnClick);
    card.Connect(*this);
}

void ExplorationItem::SetItem(int area)
{
    // Stored first, because Animate and OnClick find their area through it.
    m_Num = area;
    const bool locked = IsExpeditionLocked(area);
    const auto name = m_Card->Get<ui::Label>("Name");
    name->SetText(Tables().GetExplorationName(area));
    name->SetAlpha(locked ? LockedAlpha : 1);
    const auto town = m_Card->Get<ui::Sprite>("Town");
    town->SetSprite(Format("Town{0}", area));
    town->SetGrey(locked);
    m_Card->Get<ui::Label>("Stage")->SetText(Format(Text::ExpeditionStage, Tables().GetExplorationStage(area)));
    m_Card->Get("Lock")->SetActive(locked);
    m_Card->Get("Open")->SetActive(!locked);
    StartRoutine("Animate", Animate());
}

void ExplorationItem::OnClick()
{
    PlayClick();
    // The lock is worked out again at the tap, so an area that opened since the last SetItem lets
    // the player in even if its card still looks locked.
    if (IsExpeditionLocked(m_Num))
        ShowMessage(Format(Text::NeedsStage, Tables().GetExplorationStage(m_Num)));
    else
        ExplorationListMgr::Instance()->Show(m_Num);
}

Routine ExplorationItem::Animate()
{
    for (;; m_Walker.Step()) {
        // One reading of the state serves the walker and both markers, so these agree within a
        // frame.
        const ExpeditionState state = GetExpeditionState(m_Num);
        m_Card->Get<ui::Label>("State")->SetText(Describe(m_Num));
        m_Card->Get<ui::Sprite>("Walker")->SetSprite(m_Walker.GetSprite(state));
        m_Card->Get("Idle")->SetActive(state == ExpeditionState::Idle);
        m_Card->Get("Finished")->SetActive(state == ExpeditionState::Finished);
        co_await Seconds(Walker::FrameSeconds);
    }
}

}  // namespace game
