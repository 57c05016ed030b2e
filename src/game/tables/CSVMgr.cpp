/*
 * Loads the tables behind the waiting popup and announces them through tablesLoaded. SetCSV makes
 * the loader on first use and starts it; its signals then lead to LoadEnd or to a restart of the
 * game.
 */
#include "game/tables/CSVMgr.h"

#include "engine/ui/Canvas.h"
#include "game/core/ConfigMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/tables/TableLoader.h"
#include "text/system/messages.h"

namespace game {

void CSVMgr::SetCSV()
{
    // The loader is kept between logins. Connecting its signals again would run LoadEnd twice for
    // one load.
    if (!m_Loader)
        AddLoader();
    WaitingMgr::Instance()->Show();
    m_Loader->Begin({.server = Config().GetIP(),
                     .loginServer = Prefs().GetLoginServer(),
                     .cdn = m_CDN,
                     .passPhrase = GetSettings().passPhrases.tables,
                     .edition = Config().GetVIP()});
}

void CSVMgr::AddLoader()
{
    m_Loader = GetNode().Add<TableLoader>(*this);
    m_Loader->listed.connect([] { WaitingMgr::Instance()->Show(SystemText::LoadingTables); });
    Listen(m_Loader->loaded, this, &CSVMgr::LoadEnd);
    Listen(m_Loader->failed, &System(), &SystemMgr::Restart);
    // A restart cancels a load under way, so that its end can't reach the game that is starting
    // anew.
    Listen(System().restarting, m_Loader.Get(), &TableLoader::Cancel);
}

void CSVMgr::LoadEnd()
{
    // The texts came with the tables, so what is on screen is put into the language again before
    // the listeners run.
    ui::Canvas::Current().Relocalise();
    WaitingMgr::Instance()->Show();
    tablesLoaded.emit();
}

}  // namespace game
