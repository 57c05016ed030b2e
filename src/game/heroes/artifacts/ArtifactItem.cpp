/*
 * Draws one row of the workshop's list and passes taps on. The row keeps no artifact id: it looks
 * its position up in ArtifactMgr each time, then asks the open panel whether and how to mark it.
 */
#include "game/heroes/artifacts/ArtifactItem.h"

#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/artifacts/WorkshopPanel.h"
#include "game/player/PlayerMgr.h"

namespace game {

void ArtifactItem::Bind(ui::Layout& row)
{
    m_Icon.Bind(row);
    m_Held = row.Get("Held");
    m_Mark = row.Get<ui::Label>("Mark");
}

void ArtifactItem::SetScreen()
{
    const ArtifactMgr& workshop = *ArtifactMgr::Instance();
    const int id = workshop.GetArtifactIDX(GetNum());
    // While an effect runs, the list still names what was used up.
    if (!Player().HasArtifact(id)) {
        m_Icon.Clear();
        return;
    }
    // No mark means not held. An empty mark, as the enchant panel gives, shows the held sign
    // without text, while a fusion panel gives the slot's number.
    const std::optional<std::string> mark = workshop.GetPanel().GetMark(id);
    m_Icon.SetArtifact(Player().GetArtifact(id));
    m_Held->SetActive(mark.has_value());
    m_Mark->SetText(mark.value_or(""));
}

void ArtifactItem::OnClick()
{
    const ArtifactMgr& workshop = *ArtifactMgr::Instance();
    workshop.GetPanel().Select(workshop.GetArtifactIDX(GetNum()));
}

}  // namespace game
