#pragma once

#include "engine/runtime/Signal.h"
#include "game/core/SingleTon.h"
#include "game/tables/GameTables.h"

namespace game {

class TableLoader;

// The game's tables, loaded anew for every login behind the waiting popup. A load that fails restarts the game.
class CSVMgr : public SingleTon<CSVMgr>, public GameTables {
public:
    // The address to which a table's name is added to download it.
    void SetCDN(std::string address) { m_CDN = std::move(address); }
    // Starts the load.
    void SetCSV();

    Signal<> tablesLoaded;

private:
    void AddLoader();
    void LoadEnd();

    std::string m_CDN;
    Handle<TableLoader> m_Loader;
};

inline CSVMgr& Tables()
{
    return *CSVMgr::Instance();
}

}  // namespace game
