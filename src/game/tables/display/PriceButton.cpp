/*
 * Puts a price on a button. The form that takes an item asks PictureOf for a sprite and a caption
 * and hands them to the other form, which does the writing.
 */
#include "game/tables/display/PriceButton.h"

#include "engine/ui/Widgets.h"
#include "game/core/RewardPicture.h"
#include "game/tables/display/Parts.h"

namespace game {

using namespace engine;

namespace {

constexpr ui::Insets CaptionAlone{.left = 10, .top = 3, .right = 10, .bottom = 7};
constexpr ui::Insets CaptionBesideIcon{.left = 42, .top = 3, .right = 10, .bottom = 7};

}  // namespace

void SetPrice(ui::Button& button, int item, double amount)
{
    const RewardPicture picture = PictureOf({RewardType::Item, item, amount});
    SetPrice(button, picture.sprite, picture.amount);
}

void SetPrice(ui::Button& button, std::string_view sprite, std::string_view caption)
{
    auto& icon = PartOf<ui::Sprite>(button.GetNode(), "Icon");
    icon.SetSprite(sprite);
    // Set on each call, because the same button may change between a price with an icon and a bare
    // caption.
    button.SetPadding(sprite == "Empty" ? CaptionAlone : CaptionBesideIcon);
    button.SetText(caption);
}

}  // namespace game
