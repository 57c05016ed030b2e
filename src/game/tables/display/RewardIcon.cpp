/*
 * Draws a reward as a coloured frame with a picture and an amount, and explains it in a tooltip
 * when tapped. The reward's type and id decide a grade, which SystemMgr turns into the frame's
 * colour. Awake finds the widgets and must run before Set, and Set keeps the reward for the
 * tooltip.
 */
#include "game/tables/display/RewardIcon.h"

#include "engine/ui/Widgets.h"
#include "game/core/RewardPicture.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/Parts.h"
#include "game/tables/display/ToolTipMgr.h"

namespace game {

namespace {

// The grades by which frames are coloured.
enum FrameGrade { Plain = -1, Green = 1, Blue, Purple, Gold };

int GradeOfHero(int hero)
{
    // Counts up from Blue: awaken 0 gives Blue, 1 gives Purple and 2 gives Gold.
    return Blue + Tables().GetAwaken(hero);
}

int GradeOfItem(int item)
{
    if (ItemId::IsDiamonds(item))
        return Blue;
    if (item == ItemId::Stone)
        return Purple;
    if (item == ItemId::StarToken)
        return Green;
    // A piece borrows the grade of the hero that it awakens, so a piece item must be the awakening
    // item of some hero row.
    if (Tables().GetItemType(item) == ItemType::Piece)
        return GradeOfHero(Tables().GetAwakenItemToHeroIDX(item));
    return Plain;
}

int GradeOf(const Reward& reward)
{
    switch (reward.type) {
    case RewardType::Item: return GradeOfItem(reward.id);
    case RewardType::Hero: return GradeOfHero(reward.id);
    case RewardType::Artifact: return Tables().GetArtifactGrade(reward.id);
    case RewardType::RewardBox: return Gold;
    case RewardType::BattleSpeed:
    case RewardType::Experience: return Green;
    default: return Plain;
    }
}

}  // namespace

Color FrameColorOf(const Reward& reward)
{
    return SystemMgr::GetItemFrameColor(GradeOf(reward));
}

RewardIcon& RewardIcon::In(const ui::Layout& layout, std::string_view path, Tap tap)
{
    return layout.Get(path)->GetNode().Add<RewardIcon>(tap);
}

std::vector<Handle<RewardIcon>> RewardIcon::AllIn(const ui::Layout& layout, std::string_view path, Tap tap)
{
    std::vector<Handle<RewardIcon>> icons;
    for (const auto& widget : layout.GetAll(path))
        icons.emplace_back(widget->GetNode().Add<RewardIcon>(tap));
    return icons;
}

void RewardIcon::Awake()
{
    m_Frame = PartOf<ui::Sprite>(GetNode(), "Frame");
    m_Icon = PartOf<ui::Sprite>(GetNode(), "Icon");
    m_Face = PartOf<ui::Texture>(GetNode(), "Face");
    m_Amount = PartOf<ui::Label>(GetNode(), "Amount");
    // Decided once, as m_Tap is set by the constructor and not changed later in this class.
    if (m_Tap != Tap::Through)
        GetNode().Get<ui::Widget>()->On(ui::Trigger::Click, Guarded(&RewardIcon::OnClick));
}

void RewardIcon::Set(const Reward& reward)
{
    // ShowToolTip reads the type and id from this copy, so a tap explains whatever was set last.
    m_Reward = reward;
    const RewardPicture picture = PictureOf(reward);
    m_Frame->SetColor(FrameColorOf(reward));
    m_Icon->SetSprite(picture.sprite);
    m_Face->SetTexture(picture.portrait);
    SetAmount(reward.count == 0 ? "" : picture.amount);
}

void RewardIcon::SetAmount(std::string_view text)
{
    m_Amount->SetText(text);
}

void RewardIcon::SetGrey(bool grey)
{
    m_Frame->SetGrey(grey);
    m_Icon->SetGrey(grey);
    m_Face->SetGrey(grey);
}

void RewardIcon::ShowToolTip() const
{
    ToolTipMgr::Instance()->Show(m_Frame->GetCanvasPosition(), m_Reward.type, m_Reward.id);
}

void RewardIcon::OnClick()
{
    // ToolTip and SilentToolTip differ in this sound alone. Through does not come here, since
    // Awake registers no handler for it.
    if (m_Tap == Tap::ToolTip)
        PlayClick();
    ShowToolTip();
}

}  // namespace game
