/*
 * Accepting shuts the popup with the usual click before it asks the system to quit.
 */
#include "game/core/QuitMgr.h"

#include "game/core/SystemMgr.h"

namespace game {

void QuitMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Accept", &QuitMgr::Click_Accept);
    AddHandler("Click_Close", &QuitMgr::Click_Close);
}

void QuitMgr::Click_Accept()
{
    Click_Close();
    System().Quit();
}

}  // namespace game
