#pragma once

#include "game/tables/Table.h"

namespace game {

enum class PlayerSkillTab { Normal, Premium };

struct PlayerSkillOrderRecord {
    int idx = -1;
    int tab = -1;
    int playerSkill = -1;

    void Columns(auto& read) { read(idx, tab, playerSkill); }
    int List() const { return tab; }
};

// The order in which the two tabs of the player-skill screen list the skills that are offered.
class PlayerSkillOrderTable : protected ListTable<PlayerSkillOrderRecord, 2> {
public:
    static constexpr std::string_view TableName = "Player_SkillOrder";

    int GetPlayer_SkillOrderCnt(PlayerSkillTab tab) const { return RowCount(tab); }
    int GetPlayer_Skill(PlayerSkillTab tab, int position) const { return Row(tab, position).playerSkill; }
};

}  // namespace game
