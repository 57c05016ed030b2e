#pragma once

#include "engine/device/HttpClient.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

#include <string>
#include <vector>

namespace game {

class GameTables;

// Where the tables come from.
struct TableSource {
    std::string server;  // the game server's base address, which lists them
    int loginServer = 0;
    std::string cdn;  // followed by a table's name, its address
    std::string passPhrase;
    int edition = 0;
};

// Brings the tables up to date: asks the game server for their checksums, downloads those whose copy in the
// data folder is missing or stale, and reads each from there. One transfer is under way at a time, and none
// is tried twice: whatever goes wrong is logged and ends the load.
class TableLoader : public engine::Component {
public:
    explicit TableLoader(GameTables& tables) : m_Tables(tables) {}

    // Starts a load, in place of one that is under way.
    void Begin(TableSource source);
    void Cancel();

    engine::Signal<> listed;
    engine::Signal<> loaded;
    engine::Signal<> failed;

private:
    struct Listing {
        std::string name;
        std::string checkSum;
    };

    engine::Routine LoadCSV();
    engine::Routine FetchList();
    engine::Routine Download(std::string name);
    engine::Routine ReadCached(std::string name);
    engine::Routine Await(engine::HttpTransferPtr transfer, std::string what);

    std::vector<Listing> ReadList(const std::string& reply) const;
    static bool CheckCSV(const Listing& table);

    GameTables& m_Tables;
    TableSource m_Source;
    std::vector<Listing> m_CSVList;
};

}  // namespace game
