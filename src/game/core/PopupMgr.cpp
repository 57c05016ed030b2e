#include "game/core/PopupMgr.h"

#include "engine/device/Platform.h"
#include "game/core/Hub.h"
#include "game/core/Popup.h"
#include "game/core/QuitMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Texts.h"

#include <algorithm>

namespace game {

void PopupMgr::AddPopup(Node& popup)
{
    if (std::count(m_PopupList.begin(), m_PopupList.end(), &popup) == 0)
        m_PopupList.emplace_back(popup);
    Restack();
}

void PopupMgr::RemovePopup(Node& popup)
{
    std::erase(m_PopupList, &popup);
    Restack();
}

void PopupMgr::Restack() const
{
    for (size_t i = 0; i < m_PopupList.size(); ++i) {
        if (Popup* popup = m_PopupList[i] ? m_PopupList[i]->Get<Popup>() : nullptr)
            popup->SetPlace(i + 1 < m_PopupList.size(), i > 0);
    }
}

int PopupMgr::PopupCnt() const
{
    return static_cast<int>(m_PopupList.size());
}

bool PopupMgr::IsPresenting() const
{
    return std::ranges::any_of(m_PopupList, [](const Handle<Node>& node) {
        const Popup* popup = node ? node->Get<Popup>() : nullptr;
        return popup && popup->IsOpen() && popup->IsPresentation();
    });
}

std::vector<std::string> PopupMgr::GetPopupNames() const
{
    std::vector<std::string> names;
    for (const auto& popup : m_PopupList)
        names.push_back(popup->Name());
    return names;
}

void PopupMgr::ClearPopup()
{
    Hub::Get().ClosePanels();
    // A handler may close other popups too, or open the one that it came from, which is then closed in its turn.
    std::vector<const Node*> asked;
    const auto isUnasked = [&](const Handle<Node>& popup) { return std::ranges::count(asked, popup.Get()) == 0; };
    for (;;) {
        const auto top = std::find_if(m_PopupList.rbegin(), m_PopupList.rend(), isUnasked);
        if (top == m_PopupList.rend())
            break;
        Node& popup = **top;
        asked.push_back(&popup);
        popup.Send(CloseHandler);
    }
    m_PopupList.clear();
}

void PopupMgr::Update()
{
    // The tutorial's overlay is not on the stack, so the key goes past it as if it were not there.
    if (!GetPlatform().input.BackPressed())
        return;

    if (!m_PopupList.empty()) {
        m_PopupList.back()->Send(CloseHandler);
    } else if (Texts::Instance()->GetSystemMsgCnt() > 0) {
        System().CreditTallies();
        QuitMgr::Instance()->Show();
    }
}

}  // namespace game
