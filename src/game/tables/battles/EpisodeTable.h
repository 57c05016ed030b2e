#pragma once

#include "game/tables/Table.h"

namespace game {

struct EpisodeRecord {
    int idx = -1;
    TextId name = TextId::None;
    int bossIDX = -1;
    int bossHpMultiply = 0;

    void Columns(auto& read) { read(idx, name, bossIDX, bossHpMultiply); }
};

// The episodes of the stage chain and their bosses. A boss's extra hit points count in whole thousands.
class EpisodeTable : protected Table<EpisodeRecord> {
public:
    static constexpr std::string_view TableName = "Episode";

    int GetEpisodeCnt() const { return RowCount(); }
    std::string GetEpisodeName(int episode) const { return GetText(Row(episode).name); }
    int GetBossIDX(int episode) const { return Row(episode).bossIDX; }
    int GetBossHpMultiply(int episode) const { return Row(episode).bossHpMultiply; }
};

}  // namespace game
