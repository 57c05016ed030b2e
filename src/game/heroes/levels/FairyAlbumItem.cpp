/*
 * Shows a fairy in one of two states, collected or not, and lets a collected one be chosen. The
 * row number is the fairy's number in the tables and in the player's data alike. Widgets are
 * looked up by name at each redraw, so the cell holds only its row.
 */
#include "game/heroes/levels/FairyAlbumItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/ResourceMgr.h"
#include "game/heroes/levels/FairyAlbumMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/heroes.h"

namespace game {

void FairyAlbumItem::Bind(ui::Layout& row)
{
    m_Row = row;
    AddHandler("Click_Change", &FairyAlbumItem::Click_Change);
}

void FairyAlbumItem::SetScreen()
{
    const int fairy = GetNum();
    const bool collected = Player().GetHasFairyAlbum(fairy);
    const auto name = m_Row->Get<ui::Label>("Name");
    name->SetText(Tables().GetFairyName(fairy));
    name->SetColor(ui::ThemeColor(collected ? "plum" : "brown"));
    m_Row->Get<ui::Label>("Bonus")->SetText(Tables().GetFairySkillDescription(fairy));
    m_Row->Get<ui::Label>("HowToFind")->SetText(collected ? "" : Tables().GetFairyDescription(fairy));
    m_Row->Get<ui::Texture>("Portrait")->SetTexture(collected ? ResourceMgr::GetTexture("fairy", fairy) : "");
    m_Row->Get<ui::Sprite>("Frame")->SetSprite(collected ? "Frame_S_Fairy" : "Frame_S_Fairy_Grey");
    // These two exclude each other, so a reused row has to set both each time.
    m_Row->Get("Change")->SetActive(collected);
    m_Row->Get("NotHave")->SetActive(!collected);
}

void FairyAlbumItem::Click_Change()
{
    PlayClick();
    Player().SelectFairy(GetNum());
    // The choice is stored before this redraw, because the panel reads the current fairy from the
    // player for its portrait.
    HeroAndFairyMgr::Instance()->SetScreen();
    FairyAlbumMgr::Instance()->Close();
}

}  // namespace game
