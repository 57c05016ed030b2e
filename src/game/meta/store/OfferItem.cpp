/*
 * Fills the shared parts of a store card and passes its click on to Buy. A derived card sets
 * m_Offer first, because both the price and the click read it, and then describes itself and
 * refreshes tag and price.
 */
#include "game/meta/store/OfferItem.h"

#include "game/core/ResourceMgr.h"
#include "game/core/Sounds.h"
#include "game/tables/display/PriceButton.h"

namespace game {

void OfferItem::Bind(ui::Layout& card)
{
    m_Card = card;
    m_Button = card.Get<ui::Button>("Buy");
    m_Tag = card.Get("Tag");
    m_TagText = card.Get<ui::Label>("TagText");
    AddHandler("Click_Buy", &OfferItem::Click_Buy);
}

void OfferItem::Describe(const std::string& name, const std::string& description, int picture)
{
    m_Card->Get<ui::Label>("Name")->SetText(name);
    m_Card->Get<ui::Label>("Info")->SetText(description);
    m_Card->Get<ui::Texture>("Picture")->SetTexture(ResourceMgr::GetTexture("Store", picture));
}

void OfferItem::SetTag(const std::string& text)
{
    m_Tag->SetActive(!text.empty());
    m_TagText->SetText(text);
}

// The caption serves video prices alone; money is written out as text, and other currencies reach
// SetPrice by their id.
void OfferItem::ShowPrice(bool available, TextId videoCaption)
{
    m_Button->SetOn(available);
    if (m_Offer.priceIDX == PriceId::Money)
        SetPrice(*m_Button, "Empty", Format("¥{0}", m_Offer.priceValue));
    else if (m_Offer.priceIDX == PriceId::Video)
        SetPrice(*m_Button, "Empty", GetText(videoCaption));
    else
        SetPrice(*m_Button, m_Offer.priceIDX, m_Offer.priceValue);
}

void OfferItem::ShowInsteadOfPrice(bool available, TextId caption)
{
    m_Button->SetOn(available);
    SetPrice(*m_Button, "Empty", GetText(caption));
}

void OfferItem::ShowCaptionAsPrice(TextId caption)
{
    SetPrice(*m_Button, "Empty", GetText(caption));
}

void OfferItem::Click_Buy()
{
    PlayClick();
    // The button's on state is the permission to buy: a card switched off still plays the click
    // but never reaches Buy.
    if (m_Button->IsOn())
        Buy(m_Offer);
}

}  // namespace game
