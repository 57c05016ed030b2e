#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

namespace playtest {

using namespace game;

namespace {

// Spends the day's entries in the dungeon that is always open, on the hardest level that promises a win.
class Dungeon final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Dungeon") && Player().GetDungeon() > 0; }

    void Run() override
    {
        const int level = m_Diary.ChooseLevel(SceneName::Dungeon, Tables().GetDungeonDifficultyCount(0));
        if (m_Hands.Tap({"Menu/Challenge", "Dungeon"}) && m_Hands.TapRow(0, "Enter") && m_Hands.TapRow(level, "Enter"))
            m_Hands.WaitForScene(SceneName::Dungeon);
    }
};

}  // namespace

std::unique_ptr<Errand> EnterDungeon(Hands& hands, const Diary& diary)
{
    return std::make_unique<Dungeon>(hands, diary);
}

}  // namespace playtest
