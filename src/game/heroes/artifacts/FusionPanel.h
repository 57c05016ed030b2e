#pragma once

#include "engine/ui/Layout.h"
#include "game/heroes/artifacts/FusionRule.h"
#include "game/heroes/artifacts/WorkshopPanel.h"

namespace game {

class ArtifactSlot;

// A tab of the workshop that turns five fully enchanted artifacts into one, by the rule that it is given.
// The account changes the moment the player confirms; the effect only shows what has happened.
class FusionPanel final : public WorkshopPanel {
public:
    explicit FusionPanel(const FusionRule& rule) : m_Rule(rule) {}
    void Bind(ui::Layout& part);

    bool Lists(const OwnedArtifact& artifact) const override;
    void Select(int id) override;
    std::optional<std::string> GetMark(int id) const override;
    void Clear() override;

    // Emptying the first slot empties them all.
    void Click_Slot(int slot);

private:
    enum class Aid { None, Scroll };

    void Place(int id);
    void SetScreen();
    // Nothing while the slots are not ready for it.
    std::optional<float> GetChance(Aid aid) const;
    void Click_Fuse(Aid aid);
    void Fuse(Aid aid);
    Routine Present(bool success, OwnedArtifact yield);

    const FusionRule& m_Rule;
    Handle<ui::Layout> m_Part;
    std::vector<Handle<ArtifactSlot>> m_Slots;
    std::array<int, FusionSlots> m_Materials{};
};

}  // namespace game
