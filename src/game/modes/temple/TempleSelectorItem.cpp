/*
 * Shows one temple's card and animates it for the selector. SetItem gives it a number and records
 * its resting place, and SetScreen draws grade and favour from the player's data. A click goes to
 * TempleSelector, which calls back into the cards to highlight one and shift them all.
 */
#include "game/modes/temple/TempleSelectorItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/modes/temple/TempleSelector.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {
namespace {

constexpr float RoomPerPlace = 20;

}  // namespace

void TempleSelectorItem::Bind(ui::Layout& card)
{
    m_Card = card;
    m_Grow = card.Get<ui::Tween>("Grow");
    m_Shift = card.Get<ui::Tween>("Shift");
    // The tween also finishes when a card shrinks back; the actions belong beside the card that
    // has grown.
    m_Grow->OnFinished([this] {
        if (m_Grow->IsForward())
            TempleSelector::Instance()->ShowActionsAt(*m_Card);
    });
    AddHandler("OnClick", &TempleSelectorItem::OnClick);
    card.Connect(*this);
}

void TempleSelectorItem::SetItem(int temple)
{
    m_Num = temple;
    m_DefaultPosition = m_Card->GetPosition();
    SetScreen();
}

void TempleSelectorItem::SetScreen()
{
    const int grade = GetTempleGrade();
    m_Card->Get<ui::Sprite>("Step")->SetSprite(Format("Temple_Step_{0}", grade - 1));

    const double favour = Player().GetResource(Tables().GetTempleResource(m_Num));
    // Marks count from 0, so a favour of 2 lights marks 0 and 1 and leaves mark 2 dark.
    for (int mark = 0; const auto& widget : m_Card->GetAll("Mark"))
        widget->SetActive(favour > mark++);
}

int TempleSelectorItem::GetTempleGrade() const
{
    return Player().GetTempleGrade(m_Num);
}

void TempleSelectorItem::SetHighlight(bool on)
{
    m_Card->Get("Highlight")->SetActive(on);
    if (on)
        m_Grow->PlayForward();
    else
        m_Grow->PlayReverse();
}

// With temple 1 highlighted, card 0 goes 20 to the left and card 3 goes 40 to the right.
void TempleSelectorItem::SetPosition(int highlighted)
{
    const Vec2 aside{static_cast<float>(m_Num - highlighted) * RoomPerPlace, 0};
    // Starting from the current position avoids a jump when a slide is interrupted. The target is
    // built on the default position, so shifts do not add up.
    m_Shift->SetRange({m_Card->GetPosition(), 0}, {m_DefaultPosition + aside, 0});
    m_Shift->Restart();
}

void TempleSelectorItem::OnClick()
{
    PlayClick();
    TempleSelector::Instance()->HideActions();
    TempleSelector::Instance()->SelectTemple(m_Num);
}

}  // namespace game
