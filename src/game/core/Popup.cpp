#include "game/core/Popup.h"

#include "game/core/PopupMgr.h"
#include "game/core/Sounds.h"

namespace game {

void Popup::Load(const std::string& layoutName, BackKey backKey)
{
    m_Escape = backKey == BackKey::Closes;
    m_Visible = ui::Layout::Load(layoutName, GetNode());
    m_Visible->SetActive(false);
    Bind(*m_Visible);
    m_Visible->Connect(*this);
    if (m_Escape && !HasHandler(PopupMgr::CloseHandler))
        throw ContentError({layoutName}, "the back key closes this popup, so it needs the handler Click_Close");
}

void Popup::Open()
{
    if (m_Escape)
        PopupMgr::Instance()->AddPopup(GetNode());
    if (!IsOpen())
        m_Visible->BringToFront();
    m_Visible->SetActive(true);
}

void Popup::Close()
{
    if (m_Escape)
        PopupMgr::Instance()->RemovePopup(GetNode());
    m_Visible->SetActive(false);
}

void Popup::Click_Close()
{
    PlayClick();
    Close();
}

void Popup::OnDestroy()
{
    if (PopupMgr* stack = PopupMgr::Instance())
        stack->RemovePopup(GetNode());
}

}  // namespace game
