#pragma once

#include "game/tables/Table.h"

namespace game {

// The battle that a zone belongs to. Within it a zone's key is the episode, the dungeon, the raid, the
// tower's floor, or 0 for the event stage.
enum class ZoneContent { Stage, Dungeon, Raid, Tower, EventStage };

inline constexpr int ZoneEnemySlots = 5;

struct EpZoneRecord {
    struct Enemies {
        int character = -1;
        int count = 0;

        void Columns(auto& read) { read(character, count); }
    };

    int idx = -1;
    ZoneContent content = ZoneContent::Stage;
    int key = -1, zone = -1;
    std::array<Enemies, ZoneEnemySlots> slots;

    void Columns(auto& read) { read(idx, content, key, zone, slots); }
};

// Which enemies stand in each zone of every battle. A slot whose character is negative is empty.
class EpZoneTable : protected Table<EpZoneRecord> {
public:
    static constexpr std::string_view TableName = "Ep_Zone";

    int GetEpZoneIDX(ZoneContent content, int key, int zone) const;
    int GetEpZoneCharacterIDX(int row, int slot) const { return ElementAt(Row(row).slots, slot).character; }
    int GetEpZoneCharacterCount(int row, int slot) const { return ElementAt(Row(row).slots, slot).count; }
};

}  // namespace game
