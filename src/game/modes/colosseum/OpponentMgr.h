#pragma once

#include "game/core/SingleTon.h"
#include "game/server/Replies.h"

namespace game {

// Another player's stored colosseum party, with the buffs that its team colours give it.
struct Opponent : OpponentRecord {
    std::vector<AbilityValues> partyBuff;
};

// The opponents that the server has offered, and the one that the player has challenged. The challenge is made
// on the stage and fought in the colosseum, so this outlives every scene.
class OpponentMgr final : public SingleTon<OpponentMgr> {
public:
    // An account that is listed already is overwritten, but keeps its artifacts before the new ones.
    void Add(const OpponentRecord& offer);
    void Remove(int account);
    void RemoveAt(int row) { m_Opponents.erase(m_Opponents.begin() + row); }
    void Clear();

    int GetCount() const { return static_cast<int>(m_Opponents.size()); }
    // Null for a row that is not there.
    const Opponent* Find(int row) const { return row >= 0 && row < GetCount() ? &m_Opponents[row] : nullptr; }

    void Select(int row) { m_Selected = row; }
    int GetSelected() const { return m_Selected; }
    const Opponent* FindSelected() const { return Find(m_Selected); }

    // The score won by beating a row.
    static int GetWinPoint(int row);

private:
    std::vector<Opponent> m_Opponents;
    int m_Selected = -1;
};

inline OpponentMgr& Opponents()
{
    return *OpponentMgr::Instance();
}

}  // namespace game
