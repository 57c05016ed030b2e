/*
 * Fills one row of the team colour list and pays the reward of a bond. SetScreen takes the entry's
 * number from TeamColorMgr by position, then draws its texts and targets. Only on the Connection
 * tab does it go on to CheckReward, which fills the icon and sets the button. Click_Reward takes
 * its reward from that icon, so it relies on CheckReward having run for the same entry.
 */
#include "game/heroes/party/TeamColorItem.h"

#include "engine/base/Lists.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/heroes/party/TeamColorMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/display/RewardIcon.h"
#include "text/common.h"

namespace game {

namespace {

// The default covers bonds, whose targets are heroes and so are shown by their faces.
std::string_view TextureTypeOf(PartyEffectType type)
{
    switch (type) {
    case PartyEffectType::Race: return "race";
    case PartyEffectType::Class: return "class";
    default: return "face";
    }
}

}  // namespace

void TeamColorItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Reward = RewardIcon::In(row);
    AddHandler("Click_Reward", &TeamColorItem::Click_Reward);
}

void TeamColorItem::SetScreen()
{
    const TeamColorMgr& popup = *TeamColorMgr::Instance();
    m_PE_IDX = popup.GetTeamColorIDX(GetNum());
    m_Row->Get<ui::Label>("Name")->SetText(Tables().GetPartyEffectName(m_PE_IDX));
    m_Row->Get<ui::Label>("Info")->SetText(Tables().GetPartyEffectDescription(m_PE_IDX));
    // The mark is drawn on every tab, so an effect the player has can also be recognised among all
    // those of its type.
    m_Row->Get("InForce")->SetActive(Contains(Player().GetTeamColor(), m_PE_IDX));
    SetTargets();

    const bool rewards = popup.GetSelect() == TeamColorMgr::Tab::Connection;
    m_Row->Get("Gift")->SetActive(rewards);
    if (rewards)
        CheckReward();
}

void TeamColorItem::SetTargets()
{
    const PartyEffectType type = Tables().GetPartyEffectType(m_PE_IDX);
    const auto cells = m_Row->GetAll("Target");
    const auto pictures = m_Row->GetAll<ui::Texture>("Target#/Picture");
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const int target = Tables().GetPartyEffectTarget(m_PE_IDX, cell);
        // An entry may name fewer targets than the row has cells; a negative target hides the
        // cell.
        cells[cell]->SetActive(target >= 0);
        pictures[cell]->SetTexture(ResourceMgr::GetTexture(TextureTypeOf(type), target));
        // Only a bond's target is a hero number. A race or class number passed to HasHero would be
        // taken for some unrelated hero.
        pictures[cell]->SetGrey(type == PartyEffectType::Connection && !Player().HasHero(target));
    }
}

void TeamColorItem::CheckReward()
{
    m_Reward->Set({RewardType::Item, Tables().GetPartyEffectRewardIDX(m_PE_IDX),
                   static_cast<double>(Tables().GetPartyEffectRewardCount(m_PE_IDX))});
    const auto claim = m_Row->Get<ui::Button>("Claim");
    // Two separate questions: CheckConnection chooses the caption, and CanClaimConnection decides
    // whether the button is on. A bond can therefore offer its reward in words while the button is
    // still off.
    claim->SetText(GetText(Player().CheckConnection(m_PE_IDX) ? Text::ClaimReward : Text::Completed));
    claim->SetOn(Player().CanClaimConnection(m_PE_IDX));
}

void TeamColorItem::Click_Reward()
{
    // Asked again at the tap, so that the payment does not depend on how the button was last
    // drawn.
    if (!Player().CanClaimConnection(m_PE_IDX))
        return;
    const Reward reward = m_Reward->GetReward();
    Player().AddResource(reward.id, reward.count);
    Player().AddConnection(m_PE_IDX);
    // Runs after AddConnection so that the caption and button are drawn from the new state.
    CheckReward();
    ShowReward(Text::RewardReceived, reward);
}

}  // namespace game
