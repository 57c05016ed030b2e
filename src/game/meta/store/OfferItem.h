#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/DynamicScrollItem.h"
#include "game/meta/store/Offer.h"

namespace game {

// What the cards of the normal and the daily store have in common: a picture, two texts, a tag and a price.
class OfferItem : public DynamicScrollItem {
public:
    void Bind(ui::Layout& card) override;

protected:
    void Describe(const std::string& name, const std::string& description, int picture);
    // An empty text takes the tag off.
    void SetTag(const std::string& text);
    void ShowPrice(bool available, TextId videoCaption);
    void ShowInsteadOfPrice(bool available, TextId caption);
    // Leaves the button as it is.
    void ShowCaptionAsPrice(TextId caption);

    virtual void Click_Buy();

    Handle<ui::Layout> m_Card;
    Offer m_Offer;

private:
    Handle<ui::Button> m_Button;
    Handle<ui::Widget> m_Tag;
    Handle<ui::Label> m_TagText;
};

}  // namespace game
