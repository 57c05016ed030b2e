/*
 * Fills a dungeon's card and decides whether its button enters, sells an entry or is spent.
 * SetScreen works out the offer once and keeps it; drawing and clicks both go by that stored
 * value. A purchase runs through a question to OnAddEntranceOK, and both ways in end in
 * OpenDifficulties.
 */
#include "game/modes/dungeon/DungeonContentItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/modes/dungeon/DungeonContentMgr.h"
#include "game/modes/dungeon/DungeonDifficultyMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/challenges.h"

namespace game {

namespace {

constexpr int ExtraEntries = 1;
constexpr std::array Descriptions{Text::DungeonAbout0, Text::DungeonAbout1, Text::DungeonAbout2};

int EntryPrice()
{
    return Tables().GetEvent_Count(EventCount::DungeonEntryPrice);
}

}  // namespace

void DungeonContentItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_RewardIcon = RewardIcon::In(row, "Reward", RewardIcon::Tap::SilentToolTip);
    AddHandler("Click_Enter", &DungeonContentItem::Click_Enter);
}

void DungeonContentItem::SetScreen()
{
    // Set before GetOffer, which asks whether this row of the table can be entered today.
    m_DungeonIDX = Tables().GetDungeonIDX(GetNum(), 0);
    m_Row->Get<ui::Texture>("Picture")->SetTexture(Format("Textures/Lobby/Dungeon{0}", GetNum()));
    m_Row->Get<ui::Label>("Name")->SetText(Tables().GetDungeonName(m_DungeonIDX));
    SetListedText(*m_Row->Get<ui::Label>("Info"), Descriptions, GetNum());
    m_RewardIcon->Set({RewardType::Item, Tables().GetDungeonRewardIDX(m_DungeonIDX)});
    m_ButtonType = GetOffer();
    DrawButtons();
}

// The order matters: a usable shared entry comes first, and the guide's overlay forces Enter even
// with no entry left. Next, a card that has sold nothing yet offers its entry. After that, a
// bought entry still unused gives Enter, and a used one gives SoldOut.
DungeonContentItem::Offer DungeonContentItem::GetOffer() const
{
    const bool hasSharedEntry = PlayerMgr::GetDungeonEnableEntrance(m_DungeonIDX) && Player().GetDungeon() > 0;
    if (hasSharedEntry || Guide::Get().IsOverlayUp())
        return Offer::Enter;
    if (Player().GetDungeonEBuyCount(GetNum()) == 0)
        return Offer::Buy;
    return Player().GetDungeonEEntranceCount(GetNum()) > 0 ? Offer::Enter : Offer::SoldOut;
}

// SoldOut keeps the buy button visible but grey and without interaction.
void DungeonContentItem::DrawButtons()
{
    const bool forSale = m_ButtonType == Offer::Buy;
    const auto buy = m_Row->Get<ui::Button>("Buy");
    m_Row->Get("Enter")->SetActive(m_ButtonType == Offer::Enter);
    buy->SetActive(m_ButtonType != Offer::Enter);
    buy->SetInteractable(forSale);

    const auto caption = m_Row->Get<ui::Label>("Buy/Extra");
    const auto price = m_Row->Get<ui::Label>("Buy/Price");
    // The two numbers are 1 and 1 while the entry is for sale, 0 and 1 once it is sold out.
    caption->SetText(Format(Text::DungeonExtraEntry, forSale ? ExtraEntries : 0, ExtraEntries));
    price->SetText(std::to_string(EntryPrice()));
    for (const auto& label : {caption, price})
        label->SetColor(ui::ThemeColor(forSale ? "white" : "grey"));
}

void DungeonContentItem::Click_Enter()
{
    PlayClick();
    if (m_ButtonType == Offer::Buy)
        AskToConfirm(Text::DungeonConfirmEntry, Guarded(&DungeonContentItem::OnAddEntranceOK));
    else if (m_ButtonType == Offer::Enter)
        OpenDifficulties();
    // The guide hears of the click whatever the offer was, and without waiting for the answer to
    // the question.
    Guide::Get().Notify({Script::Dungeon});
}

// The open check stands before UseResource, so a closed list costs no diamonds. The entry is added
// only after the price has been paid.
void DungeonContentItem::OnAddEntranceOK()
{
    // The list may have been closed under the question, which unbinds its rows.
    if (!DungeonContentMgr::Instance()->IsOpen() || !Player().UseResource(ItemId::Diamond, EntryPrice()))
        return;
    Player().AddDungeonE(GetNum());
    OpenDifficulties();
}

void DungeonContentItem::OpenDifficulties() const
{
    // The number is read before Close, because closing unbinds the rows.
    const int content = GetNum();
    DungeonContentMgr::Instance()->Close();
    DungeonDifficultyMgr::Instance()->Show(content);
}

}  // namespace game
