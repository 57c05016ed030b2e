/*
 * Collects materials in slots, works out the chance of a fusion and carries it out. A tap in the
 * list goes through Select to Place, and m_Materials holds the chosen ids, which the slots and the
 * row marks are drawn from. Click_Fuse only asks; Fuse then rolls, changes the account and starts
 * Present, which plays the effect, resets the tab and opens the result popup. GetChance is the
 * common gate for the buttons, the question and the fusion itself.
 */
#include "game/heroes/artifacts/FusionPanel.h"

#include "engine/base/Lists.h"
#include "engine/device/Random.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/TwoButtonMgr.h"
#include "game/heroes/Screens.h"
#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/artifacts/ArtifactResultMgr.h"
#include "game/heroes/artifacts/ArtifactSlot.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/artifacts.h"

#include <algorithm>

namespace game {

namespace {

// Must stay below 0, which ArtifactSlot takes as empty.
constexpr int EmptySlot = -1;
// Percentage points added to the chance, not a factor.
constexpr float ScrollBonus = 10;
constexpr double FlightSeconds = 0.5;
constexpr double GlowSeconds = 3;

}  // namespace

void FusionPanel::Bind(ui::Layout& part)
{
    m_Part = part;
    m_Slots = AddParts<ArtifactSlot>(part, "Slot");
    AddHandler("Click_Fuse", &FusionPanel::Click_Fuse);
}

bool FusionPanel::Lists(const OwnedArtifact& artifact) const
{
    // A worn artifact is kept out, so it can't be used up here.
    return artifact.equip == 0 && artifact.enchant == Player().GetArtifactMaxEnchant(artifact.id);
}

void FusionPanel::Select(int id)
{
    // One artifact can't fill two slots. Tapping it again does nothing; it is taken out by tapping
    // its slot.
    if (Contains(m_Materials, id))
        return;
    if (Player().GetArtifactAwaken(id) > 0)
        AskToConfirmLoss(m_Rule.confirmAwakened, Guarded([this, id] { Place(id); }));
    else
        Place(id);
}

std::optional<std::string> FusionPanel::GetMark(int id) const
{
    const auto* slot = std::ranges::find(m_Materials, id);
    if (slot == m_Materials.end())
        return std::nullopt;
    // Slots count from 0 and marks from 1, so the material in slot 2 is marked "3".
    return std::to_string(slot - m_Materials.begin() + 1);
}

void FusionPanel::Clear()
{
    // The array starts out as zeros, not as EmptySlot, so a panel must be cleared before it is
    // first drawn, as ArtifactMgr::SelectTab does.
    m_Materials.fill(EmptySlot);
    m_Part->Get("Blaze")->SetActive(false);
    SetScreen();
}

void FusionPanel::Place(int id)
{
    // Comparing with the first slot is enough. It is filled first, and emptying it empties the
    // others, so whenever it is empty they all are.
    const int first = m_Materials.front();
    if (first != EmptySlot && Player().GetArtifactGrade(first) != Player().GetArtifactGrade(id)) {
        ShowMessage(Text::GradesDiffer);
        return;
    }
    // The first gap is taken, so a material removed from the middle is replaced there. With no gap
    // left the tap has no effect.
    auto* slot = std::ranges::find(m_Materials, EmptySlot);
    if (slot == m_Materials.end())
        return;
    *slot = id;
    SetScreen();
    ArtifactMgr::Instance()->RedrawRows();
}

void FusionPanel::Click_Slot(int slot)
{
    if (slot == 0)
        m_Materials.fill(EmptySlot);
    m_Materials.at(slot) = EmptySlot;
    SetScreen();
    ArtifactMgr::Instance()->RedrawRows();
}

void FusionPanel::SetScreen()
{
    for (size_t slot = 0; slot < m_Slots.size(); ++slot)
        m_Slots[slot]->SetArtifact(m_Materials.at(slot));
    const std::optional<float> chance = GetChance(Aid::None);
    // The label shows 0 while slots are empty, but the button is on only if there is a chance
    // value, even one of 0.
    m_Part->Get<ui::Label>("Chance")->SetText(Format("{0} {1}%", Text::FusionChance, chance.value_or(0)));
    m_Part->Get<ui::Button>("Fuse")->SetOn(chance.has_value());
    m_Part->Get<ui::Button>("WithScroll")->SetOn(GetChance(Aid::Scroll).has_value());
}

std::optional<float> FusionPanel::GetChance(Aid aid) const
{
    // The ids can be looked up only when every slot is filled. The rule may still refuse the
    // materials by returning nothing.
    if (Contains(m_Materials, EmptySlot))
        return std::nullopt;
    Materials materials;
    std::ranges::transform(m_Materials, materials.begin(), [](int id) { return Player().GetArtifact(id); });
    const std::optional<float> chance = m_Rule.chanceOf(materials);
    if (!chance || aid == Aid::None)
        return chance;
    // With no higher grade to compose into, a scroll would be wasted.
    if (*chance == 0 && !m_Rule.keepsFirst)
        return std::nullopt;
    // A chance of 35 becomes 45 with a scroll, and the sum never exceeds CertainChance.
    return std::min(*chance + ScrollBonus, float{CertainChance});
}

void FusionPanel::Click_Fuse(Aid aid)
{
    const std::optional<float> chance = GetChance(aid);
    if (!chance)
        return;
    TextId question = aid == Aid::Scroll ? m_Rule.confirmWithScroll : m_Rule.confirm;
    // The result will be of the same grade, so the player gets a question that says so. With a
    // scroll this case has already ended in GetChance.
    if (*chance == 0 && !m_Rule.keepsFirst)
        question = Text::ConfirmComposeSameGrade;
    AskToConfirmLoss(Format(question, *chance), Guarded([this, aid] { Fuse(aid); }));
}

void FusionPanel::Fuse(Aid aid)
{
    // The chance is worked out anew, as the answer comes some time after the question. It is
    // tested before the scroll is used, so that none is spent on a fusion that can't take place.
    const std::optional<float> chance = GetChance(aid);
    if (!chance || (aid == Aid::Scroll && !Player().UseResource(ItemId::Scroll, 1)))
        return;
    // The comparison is strict, so a chance of 0 fails even on a roll of 0.
    const bool success = *chance > static_cast<float>(Dice().Range(0, CertainChance));
    // The yield is based on the first material, which must be read before it is removed from the
    // account.
    const OwnedArtifact yield = m_Rule.yieldOf(Player().GetArtifact(m_Materials.front()), success);

    // The deletions are posted first, since the new artifact may take one of their ids.
    std::for_each(m_Materials.rbegin(), m_Materials.rend(), [](int id) { Player().RemoveArtifact(id); });
    Player().AddArtifact(yield.type, 1, yield.awaken);
    StartRoutine(Present(success, yield));
}

// The yield is taken by value because the routine goes on after Fuse has returned, when a
// reference to its local would dangle.
Routine FusionPanel::Present(bool success, OwnedArtifact yield)
{
    ArtifactMgr& workshop = *ArtifactMgr::Instance();
    if (success || m_Rule.keepsFirst) {
        // The materials are already gone from the account while the slots and rows still name
        // them, so touches are held off until the effect ends.
        workshop.SetWaiting(true);
        for (const auto& slot : m_Slots)
            slot->FlyToMiddle();
        co_await Seconds(FlightSeconds);

        // This also rewinds the flights, so the slots are in place for the next fusion.
        for (const auto& slot : m_Slots)
            slot->SetArtifact(EmptySlot);
        m_Part->Get("Blaze")->SetActive(true);
        PlaySound(Fx::SummonBuildUp);
        co_await Seconds(GlowSeconds);
        workshop.SetWaiting(false);
    }
    // Clears the spent ids and the blaze and lists the account as it is now. A failure under a
    // rule without keepsFirst comes here directly, with no effect.
    workshop.ResetTab();

    // Only a failure that keeps the first artifact has nothing new to picture.
    const bool pictured = success || !m_Rule.keepsFirst;
    ArtifactResultMgr::Instance()->Show(success, success ? m_Rule.succeeded : m_Rule.failed,
                                        pictured ? std::optional(yield) : std::nullopt);
}

}  // namespace game
