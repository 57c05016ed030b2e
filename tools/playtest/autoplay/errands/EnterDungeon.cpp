#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <optional>

namespace playtest {

using namespace game;

namespace {

struct Visit {
    int dungeon = 0;
    int level = 0;
    bool buysEntry = false;
};

int LevelFor(const Diary& diary, int dungeon)
{
    return diary.ChooseLevel(SceneName::Dungeon, Tables().GetDungeonDifficultyCount(dungeon), dungeon);
}

// With the day's shared entries, the open dungeon that has been won least. Without them, an entry is bought in a
// dungeon that has one for sale, for a level that has not been won, if the diamonds can be spared.
std::optional<Visit> PlanVisit(const Diary& diary)
{
    std::vector<int> open;
    for (int dungeon = 0; dungeon < Tables().GetDungeonContentCount(); ++dungeon) {
        if (PlayerMgr::GetDungeonEnableEntrance(Tables().GetDungeonIDX(dungeon, 0)))
            open.push_back(dungeon);
    }
    if (Player().GetDungeon() > 0) {
        const int dungeon = diary.ChoosePlace(SceneName::Dungeon, open);
        return Visit{dungeon, LevelFor(diary, dungeon)};
    }
    const double price = Tables().GetEvent_Count(EventCount::DungeonEntryPrice);
    if (Player().GetResource(ItemId::Diamond) - SparedDiamonds < price)
        return std::nullopt;
    for (const int dungeon : open) {
        const int level = LevelFor(diary, dungeon);
        if (Player().GetDungeonEBuyCount(dungeon) == 0 && !diary.HasWon(SceneName::Dungeon, level, dungeon))
            return Visit{dungeon, level, true};
    }
    return std::nullopt;
}

// Spends the day's entries in the dungeons, on the hardest level that promises a win, and buys one more for a
// level that has not been won yet.
class Dungeon final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().CheckTuto("Dungeon") && PlanVisit(m_Diary); }

    void Run() override
    {
        const std::optional<Visit> visit = PlanVisit(m_Diary);
        if (!visit || !m_Hands.Tap({"Menu/Challenge", "Dungeon"}))
            return;
        const bool isIn = visit->buysEntry ? m_Hands.TapRow(visit->dungeon, "Buy") && m_Hands.Confirm()
                                           : m_Hands.TapRow(visit->dungeon, "Enter");
        if (isIn && m_Hands.TapRow(visit->level, "Enter"))
            m_Hands.WaitForScene(SceneName::Dungeon);
    }
};

}  // namespace

std::unique_ptr<Errand> EnterDungeon(Hands& hands, const Diary& diary)
{
    return std::make_unique<Dungeon>(hands, diary);
}

}  // namespace playtest
