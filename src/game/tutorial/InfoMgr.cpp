#include "game/tutorial/InfoMgr.h"

#include "game/core/PrefsMgr.h"
#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {

void InfoMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Close", &InfoMgr::Click_Close);
    // A restart closes every popup, and that must not set the stage going.
    System().restarting.connect(Guarded([this] { m_OnClosed = nullptr; }));
}

void InfoMgr::Show(Callback onClosed)
{
    m_OnClosed = std::move(onClosed);
    Open();
    Time().SetScale(0);
}

void InfoMgr::Click_Close()
{
    // Closed first: the tutorial that may start next clears the popups, and would close this one again.
    Close();
    Time().SetScale(Player().GetPlaySpeed());
    Prefs().SetInfo(true);
    if (const Callback onClosed = std::exchange(m_OnClosed, nullptr))
        onClosed();
}

}  // namespace game
