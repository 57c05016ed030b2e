/*
 * Lets the player pick one of the temple cards, serve that temple or donate to it. Show numbers
 * the cards and starts the entrance tween, whose end unlocks selection and highlights the temple
 * served at present. A donation runs from Click_Donation through two questions, with DonationCheck
 * between them, to Donation, where TempleRules does the paying. The steps share m_Selected, which
 * is -1 until a temple is highlighted.
 */
#include "game/modes/temple/TempleSelector.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/modes/temple/TempleEffect.h"
#include "game/modes/temple/TempleRules.h"
#include "game/modes/temple/TempleSelectorItem.h"
#include "game/modes/temple/TempleText.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/temple.h"

namespace game {
namespace {

// In the order of the temple numbers, like the cards.
constexpr std::array Stories{Text::TempleEmberStory, Text::TempleTideStory, Text::TempleGaleStory,
                             Text::TempleMoonStory};
const Vec2 ServedMarkOffset{-2, -80};
const Vec2 BlessingOffset{0, 300};

}  // namespace

void TempleSelector::Bind(ui::Layout& layout)
{
    for (const auto& card : layout.GetAll<ui::Layout>("Temple")) {
        auto& item = card->GetNode().Add<TempleSelectorItem>();
        item.Bind(*card);
        m_TempleSelectorItem.emplace_back(item);
    }
    m_Actions = layout.Get("Actions");
    m_ServedMark = layout.Get("Served");
    layout.Get<ui::Tween>("Entrance")->OnFinished([this] { TweenEnd(); });
    AddHandler("Click_Select", &TempleSelector::Click_Select);
    AddHandler("Click_Donation", &TempleSelector::Click_Donation);
}

void TempleSelector::Show()
{
    Open();
    SetScreen();
}

// A card's place in the layout becomes its temple number: the first is 0, the fourth 3.
void TempleSelector::SetScreen()
{
    for (int temple = 0; const auto& item : m_TempleSelectorItem)
        item->SetItem(temple++);
    GetLayout().Get<ui::Tween>("Entrance")->Restart();
}

void TempleSelector::TweenEnd()
{
    // Must be cleared before SelectTemple, which ignores calls while the cards are moving.
    // SelectEffect follows because it hangs the mark on the selection just made.
    m_Move = false;
    SelectTemple(Player().GetTemple());
    SelectEffect();
    Guide::Get().Notify({Script::Temple});
}

void TempleSelector::SelectTemple(int temple)
{
    if (m_Move)
        return;
    Guide::Get().Notify({Script::Temple});
    // The old highlight goes first, so picking the same temple again turns it off and on.
    if (m_Selected >= 0)
        m_TempleSelectorItem[m_Selected]->SetHighlight(false);
    if (temple < 0)
        return;

    m_Selected = temple;
    m_TempleSelectorItem.at(temple)->SetHighlight(true);
    // The highlighted card is included: its own offset is zero, which brings it back to its
    // default place.
    for (const auto& item : m_TempleSelectorItem)
        item->SetPosition(temple);
    // With no callback, TempleText notifies the guide after the last page.
    TempleText::Instance()->Show({}, {Stories.at(temple)});
}

void TempleSelector::ShowActionsAt(const ui::Widget& card)
{
    m_Actions->SetCanvasPosition(card.GetCanvasPosition());
    m_Actions->SetActive(true);
}

void TempleSelector::HideActions()
{
    m_Actions->SetActive(false);
}

void TempleSelector::SelectEffect()
{
    m_ServedMark->SetActive(false);
    if (m_Selected < 0)
        return;
    // The offset is applied after the change of parent, as it is meant relative to the highlighted
    // card.
    m_ServedMark->GetNode().SetParent(m_TempleSelectorItem[m_Selected]->GetNode());
    m_ServedMark->SetPosition(ServedMarkOffset);
    m_ServedMark->SetActive(true);
}

void TempleSelector::Click_Select()
{
    PlayClick();
    Guide::Get().Notify({Script::Temple});
    Player().SetTemple(m_Selected);
    Player().SetTempleCool();
    SelectEffect();
}

// Asks the first question, naming the cost and the grade to be reached: at grade 2 it speaks of
// grade 3. What the player lacks is not reported until this is confirmed.
void TempleSelector::Click_Donation()
{
    PlayClick();
    if (m_Selected < 0 || JudgeDonation(m_Selected) == DonationVerdict::AtTop)
        return;
    const int grade = Player().GetTempleGrade(m_Selected);
    AskToConfirm(Format(Text::TempleAskDonation, Tables().GetTempleStep(m_Selected, grade), grade + 1),
                 Guarded(&TempleSelector::DonationCheck));
}

// Judges afresh after the first answer. An allowed donation meets a second question, and the two
// shortages get a message with the amount needed.
void TempleSelector::DonationCheck()
{
    const int grade = Player().GetTempleGrade(m_Selected);
    switch (JudgeDonation(m_Selected)) {
    case DonationVerdict::Allowed: AskToConfirm(Text::TempleAskAgain, Guarded(&TempleSelector::Donation)); break;
    case DonationVerdict::LacksOfferings:
        ShowMessage(Format(Text::TempleLacksOfferings, Tables().GetTempleStep(m_Selected, grade), grade + 1));
        break;
    case DonationVerdict::LacksHeroes:
        ShowMessage(Format(Text::TempleLacksHeroes, Tables().GetTempleCondition(m_Selected, grade), grade + 1));
        break;
    case DonationVerdict::AtTop: break;
    }
}

// Donate has the last word; when it pays nothing, neither effect nor story is shown.
void TempleSelector::Donation()
{
    if (!Donate(m_Selected))
        return;
    DonationEffect();
    TempleSelectorItem& item = *m_TempleSelectorItem[m_Selected];
    // Redrawn because the donation has changed the favour and may have changed the grade.
    item.SetScreen();
    // Donate refuses a temple already at the top, so reaching this means that the present donation
    // took it there.
    if (item.GetTempleGrade() == TempleMaxGrade)
        TempleEffect::Instance()->Show(TempleEffect::Story::GetHero);
}

void TempleSelector::DonationEffect()
{
    PlaySound(Fx::Donation);
    const auto blessing = GetLayout().Get<ui::View>("Blessing");
    blessing->SetCanvasPosition(m_TempleSelectorItem[m_Selected]->GetCard().GetCanvasPosition() + BlessingOffset);
    blessing->Find<ParticleSystem>()->Play();
}

}  // namespace game
