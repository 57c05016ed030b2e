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
    Time().SetScale(Player().GetPlaySpeed());
    Prefs().SetInfo(true);
    // The stage goes on while this still shows, so that a tutorial that it starts opens over it. Clearing the
    // popups, that tutorial closes this one by this same handler, which then has nothing left to call.
    if (const Callback onClosed = std::exchange(m_OnClosed, nullptr))
        onClosed();
    Close();
}

}  // namespace game
