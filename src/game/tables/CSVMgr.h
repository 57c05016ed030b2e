#pragma once

#include "engine/runtime/Signal.h"
#include "game/tables/GameTables.h"

namespace game {

// The game's tables.
class CSVMgr : public Component, public GameTables {
public:
    static CSVMgr* Instance() { return Engine::Current().Shared<Handle<CSVMgr>>().Get(); }
    void Awake() override { Engine::Current().Shared<Handle<CSVMgr>>() = this; }

    Signal<> tablesLoaded;
};

inline CSVMgr& Tables()
{
    return *CSVMgr::Instance();
}

}  // namespace game
