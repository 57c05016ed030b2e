#pragma once

#include "game/tables/Table.h"

namespace game {

struct ChannelRecord {
    int idx = -1;
    TextId name = TextId::None;
    int icon = 0;

    void Columns(auto& read) { read(idx, name, icon); }
};

// The server's channels, numbered from 1; row 0 stands for none. An icon of 1 marks a channel in the list.
class ChannelTable : protected Table<ChannelRecord> {
public:
    static constexpr std::string_view TableName = "Channel";

    std::string GetChannelName(int channel) const { return GetText(Row(channel).name); }
    int GetChannelIcon(int channel) const { return Row(channel).icon; }
};

}  // namespace game
