/*
 * Runs the battle against an episode's boss and settles its outcome. Start lays out a two-cell
 * path, places the party at the gate and the boss as enemy 0, and then begins the phases that
 * RunPhase carries out by number. NextStage reads m_Result to book a win or a loss, then leaves
 * the scene after a short delay.
 */
#include "game/stage/boss/BossMgr.h"

#include "engine/device/Random.h"
#include "game/battle/BattleScene.h"
#include "game/core/Guide.h"
#include "game/core/LoadingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/boss/BossEnemyMgr.h"
#include "game/stage/boss/BossResultMgr.h"
#include "game/stage/boss/BossUIMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

namespace {

// RunPhase casts its number to this enum, so the order and the start at 1 matter. A number outside
// it does nothing.
enum class Phase { Ready = 1, Walk, Fight, Won };

constexpr Cell Gate{0, 0};
constexpr Cell Ring{0, 1};
constexpr Vec3 GateCentre{0, 0, 11};
constexpr Vec3 RingCentre{0, 0, 1};
constexpr float TowardsTheBoss = 180;
constexpr float LeaveSeconds = 3;

void Win()
{
    Player().CountProgress(AchievementType::BossWins);
    // Counted before the chest is chosen, so ChooseChest gets the stage as it stands after the
    // win. With a resurrection count of 0 the win is booked without a popup or chest.
    Player().AddStage(StageWin::Boss);
    if (Player().GetResurrection() > 0)
        BossResultMgr::Instance()->ShowWin(ChooseChest(Player().GetStageFull(), Dice().Range(0, ChestRolls)));
    Player().AutoCollectFairy();
}

void Lose()
{
    Prefs().SetBossAuto(false);
    BossResultMgr::Instance()->ShowLoss();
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
    m_Map = ZoneMap::Path({GateCentre, RingCentre}, {TowardsTheBoss});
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

void RegisterBossScene()
{
    Scenes().Register(SceneName::Boss, BuildBossScene);
}

}  // namespace game
