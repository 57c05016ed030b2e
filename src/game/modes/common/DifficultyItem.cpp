/*
 * Wires up a row that leads into a battle and keeps its lock and button in step with what the mode
 * answers. Describe writes the texts and ends in the virtual Update, so a mode must have set
 * whatever its Update and IsUnlocked read before calling it.
 */
#include "game/modes/common/DifficultyItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Hub.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"

namespace game {

void DifficultyItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_EnterButton = row.Get<ui::Button>("Enter");
    m_Lock = row.Get("Lock");
    AddHandler("Click_Enter", &DifficultyItem::Click_Enter);
}

void DifficultyItem::Describe(const std::string& name, const std::string& info)
{
    m_Row->Get<ui::Label>("Name")->SetText(name);
    m_Row->Get<ui::Label>("Info")->SetText(info);
    // Stars count from 0 and the row's own number is included: row 0 lights one star, row 2 lights
    // three.
    for (int place = 0; const auto& star : m_Row->GetAll<ui::Sprite>("Star"))
        star->SetSprite(place++ <= GetNum() ? "UI_Star01_on" : "UI_Star01_off");
    Update();
}

void DifficultyItem::Update()
{
    const bool unlocked = IsUnlocked();
    m_Lock->SetActive(!unlocked);
    m_EnterButton->SetOn(unlocked && HasTicket());
}

void DifficultyItem::Click_Enter()
{
    PlayClick();
    // The click sounds on a locked row too, but goes no further.
    if (!m_EnterButton->IsOn())
        return;
    Choose();
    Hub::Get().ClosePanels();
    System().MoveScene(m_Scene);
    Guide::Get().Notify({m_Tutorial});
}

}  // namespace game
