#pragma once

#include "game/server/Replies.h"
#include "game/tables/display/HeroCard.h"

namespace game {

// Fills one line of a ranking, another player's or the player's own.
class RankingLine {
public:
    void Bind(ui::Layout& line);

    void Set(const RankingRow& row, const std::string& place);
    void Clear();

private:
    Handle<ui::Layout> m_Line;
    std::vector<Handle<HeroCard>> m_Heroes;
};

}  // namespace game
