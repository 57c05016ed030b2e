/*
 * Runs the life of a popup: Load builds the layout hidden and binds it, Open and Close show and
 * hide it, and OnDestroy takes it off the stack. Unless the back key ignores it, each opening and
 * closing is reported to PopupMgr, which answers by calling SetPlace on the popups of its stack.
 * That is how close buttons and dimmers follow the order of the popups.
 */
#include "game/core/Popup.h"

#include "game/core/PopupMgr.h"
#include "game/core/Sounds.h"

namespace game {

namespace {

// How dark the top popup's dimmer is while another popup lies under it.
constexpr float DimmerOverPopup = 0.85f;

ui::Widget* FindWidget(const ui::Layout& layout, std::string_view path)
{
    const Node* node = layout.GetNode().Find(path);
    return node ? node->Get<ui::Widget>() : nullptr;
}

}  // namespace

void Popup::Load(const std::string& layoutName, BackKey backKey)
{
    m_Escape = backKey != BackKey::Ignored;
    m_Visible = ui::Layout::Load(layoutName, GetNode());
    m_Visible->SetActive(false);
    Bind(*m_Visible);
    m_Visible->Connect(*this);
    // The frame of a popup, or of a panel of the bottom bar, which has no dimmer.
    m_Close = FindWidget(*m_Visible, "Popup/Window/Close");
    if (!m_Close)
        m_Close = FindWidget(*m_Visible, "Window/Close");
    m_Dimmer = FindWidget(*m_Visible, "Popup/Dimmer");
    // The layout's own darkness is kept, since SetPlace overwrites it and has to restore it later.
    if (m_Dimmer)
        m_DimmerAlpha = m_Dimmer->GetAlpha();
    // Bind has added its handlers by now, so a layout that does not fit its back key mode fails at
    // loading and not at the first key press.
    if (backKey == BackKey::Closes && !HasHandler(PopupMgr::CloseHandler))
        throw ContentError({layoutName}, "the back key closes this popup, so it needs the handler Click_Close");
    if (backKey == BackKey::Holds && (HasHandler(PopupMgr::CloseHandler) || m_Close))
        throw ContentError({layoutName}, "the back key leaves this popup open, so it has no close button");
}

void Popup::Open()
{
    if (m_Escape)
        PopupMgr::Instance()->AddPopup(GetNode());
    // A popup that is open already keeps its place on the stack, so it keeps its place in the
    // drawing order too.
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

void Popup::SetPlace(bool covered, bool overAnother)
{
    if (m_Close)
        m_Close->SetAlpha(covered ? 0.f : 1.f);
    // With two popups open, the lower one's dimmer goes to 0 and the upper one's to 0.85. Once the
    // upper is closed, the lower gets its layout's alpha back.
    if (m_Dimmer)
        m_Dimmer->SetAlpha(covered ? 0.f : overAnother ? DimmerOverPopup : m_DimmerAlpha);
}

void Popup::Click_Close()
{
    PlayClick();
    Close();
}

void Popup::OnDestroy()
{
    // At shutdown the stack may be gone before the popup is, hence the test for null.
    if (PopupMgr* stack = PopupMgr::Instance())
        stack->RemovePopup(GetNode());
}

}  // namespace game
