#include "game/stage/boss/BossMgr.h"

#include "engine/device/Random.h"
#include "game/battle/BattleScene.h"
#include "game/core/Guide.h"
#include "game/core/LoadingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/boss/BossEnemyMgr.h"
#include "game/stage/hub/BossResultMgr.h"
#include "game/stage/hub/BossUIMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>

namespace game {

namespace {

enum class Phase { Ready = 1, Walk, Fight, Won };

constexpr Cell Gate{0, 0};
constexpr Cell Ring{0, 1};
constexpr float LeaveSeconds = 3;

// Reward groups.
constexpr int WoodenChest = 14;
constexpr int SilverChest = 15;
constexpr int GoldenChest = 16;
constexpr int ChestRolls = 100;

struct ChestOdds {
    int aboveStage = 0;
    int silverFrom = 0;
    int goldenFrom = 0;
};

constexpr auto OddsByStage = std::to_array<ChestOdds>({{8000, 40, 75}, {4000, 50, 95}, {1000, 65, 97}, {-1, 95, 99}});

void Win()
{
    Player().CountProgress(AchievementType::BossWins);
    Player().AddStage(StageWin::Boss);
    if (Player().GetResurrection() > 0) {
        const int chest = BossMgr::GetChestGroup(Player().GetStageFull(), Dice().Range(0, ChestRolls));
        BossResultMgr::Instance()->Show(true, chest);
    }
    Player().AutoCollectFairy();
}

void Lose()
{
    Prefs().SetBossAuto(false);
    BossResultMgr::Instance()->Show(false, WoodenChest);
}

void BuildBossScene(Node& scene)
{
    BuildBattleScene<BossMgr, HeroMgr, BossEnemyMgr>(scene);
    scene.AddChild("BossUI").Add<BossUIMgr>();
}

}  // namespace

void BossMgr::Start()
{
    const int episode = Player().GetEpisodeInTable();
    SetStage("boss", episode);
    m_Map = ZoneMap::Path({{0, 0, 11}, {0, 0, 1}}, {180});
    m_NextPosition = Ring;
    SetHero(Gate);
    Units().GetEnemyMgr(0).SetEnemy(Tables().GetBossIDX(episode));
    Begin();
    // The script lets the battle go on when it has had its say.
    if (Guide::Get().IsOverlayUp() && Guide::Get().IsPlaying(Script::Boss))
        Time().SetScale(0);
}

void BossMgr::RunPhase(int phase)
{
    switch (static_cast<Phase>(phase)) {
    case Phase::Ready: ReadyStart(); break;
    case Phase::Walk: WalkStart(); break;
    case Phase::Fight: BattleStart(); break;
    case Phase::Won: Finish(BattleResult::Success); break;
    }
}

void BossMgr::NextStage()
{
    if (m_Result == BattleResult::Success)
        Win();
    else
        Lose();
    LoadingMgr::Instance()->Show();
    Leave(LeaveSeconds);
}

int BossMgr::GetChestGroup(int stage, int roll)
{
    const ChestOdds& odds =
        *std::ranges::find_if(OddsByStage, [&](const ChestOdds& band) { return stage > band.aboveStage; });
    if (roll >= odds.goldenFrom)
        return GoldenChest;
    return roll >= odds.silverFrom ? SilverChest : WoodenChest;
}

void RegisterBossScene()
{
    Scenes().Register(SceneName::Boss, BuildBossScene);
}

}  // namespace game
