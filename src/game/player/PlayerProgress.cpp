/*
 * Moves the player through stages, levels, rebirths and floors, and works out the stones and gold
 * these pay. The methods that change progress write the local state and then mostly pass it on
 * through Sync(), with achievements and signals following from the new value. The reward formulas
 * only read that state: a base amount comes from the stage alone, and per mille bonuses from
 * skills, equipment and rebirths scale it.
 */
#include "game/core/Hub.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/LvUPEffectMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr int StagesPerExtraPoint = 10000;
// Per mille, like every other bonus.
constexpr int DiamondRebirthBonus = 1000;
constexpr int VideoRebirthBonus = 100;
constexpr int CombatGoldPerRebirth = 100;

int SaturatingSum(int a, int b)
{
    // Added in 64 bits, because an int overflow would be undefined before the cap could apply.
    return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, std::numeric_limits<int>::max()));
}

// Grows with the cube of the stage, in a jump every twenty stages. The head start makes early rebirths worth it.
float BaseRebirthStones(int stage)
{
    constexpr int HeadStart = 50;
    constexpr int StagesPerJump = 20;
    constexpr float JumpDivisor = 100;
    constexpr float LeastStones = 50;

    // Whole division makes the jumps. Stage 30 gives 80 / 20 = 4, so the result is 16 * 80 / 100 +
    // 15 + 50 = 77.8 stones.
    const int jumps = (stage + HeadStart) / StagesPerJump;
    const int forStages = stage / 2;
    const float square = static_cast<float>(jumps) * static_cast<float>(jumps);
    return square * static_cast<float>(stage + HeadStart) / JumpDivisor + static_cast<float>(forStages) + LeastStones;
}

float BaseKillGold(int stage)
{
    constexpr float FirstStageRoot = 10;
    const auto reached = static_cast<float>(stage);
    // The added constant keeps the first stages from paying next to nothing: stage 0 gives 10
    // cubed, 1000, and stage 2 gives 14 cubed, 2744.
    return std::pow(reached * reached + FirstStageRoot, 3.0F);
}

}  // namespace

int PlayerMgr::GetEpisodeInTable() const
{
    const int episodes = Tables().GetEpisodeCnt();
    // Episodes repeat once the table runs out. The check for 0 keeps an empty table from causing a
    // division by zero.
    return episodes == 0 ? 0 : m_Progress.stage / StagesPerEpisode % episodes;
}

int PlayerMgr::GetStageInTable() const
{
    if (m_Progress.stage < Tables().GetStageCount())
        return m_Progress.stage;
    const int once = Tables().GetNonLoopStageCount();
    const int looping = Tables().GetLoopStageCount();
    return once + (m_Progress.stage - std::abs(once - looping)) % looping;
}

void PlayerMgr::SetStage(int stage, Post post)
{
    m_Progress.stage = stage;
    if (post == Post::No)
        return;
    RaiseBest(AchievementType::BestStage, stage);
    Sync().UpdatePlayerStage();
}

void PlayerMgr::AddStage(StageWin win, int stages)
{
    // On a boss stage only a win over the boss, present or away, moves the stage. Other wins leave
    // it, yet listeners are still told below.
    if (!IsBossStage() || win == StageWin::Boss || win == StageWin::BossAway) {
        m_Progress.stage += stages;
        // Reads the stage after the advance: arriving at 25000 gives 2 + 1 = 3 points. A BossAway
        // win advances without points.
        if (win == StageWin::Waves || win == StageWin::Boss)
            SetPoint(m_Progress.stage / StagesPerExtraPoint + 1);
        Sync().UpdatePlayerStage();
    }
    RaiseBest(AchievementType::BestStage, m_Progress.stage);
    stageAdvanced.emit();
}

void PlayerMgr::SetPoint(int points)
{
    Sync().UpdatePlayerBattlePoint(points);
    AddAchievementValue(AchievementType::BattlePoints, points);
}

void PlayerMgr::SetLv(int lv)
{
    m_Account.lv = std::min(lv, Tables().GetPlayerMaxLv());
}

void PlayerMgr::SetExp(int exp)
{
    m_Account.exp = std::max(exp, 0);
}

int PlayerMgr::GetNeedExp() const
{
    return Tables().GetPlayerNeedExp(m_Account.lv);
}

void PlayerMgr::AddEXP(int amount)
{
    const int need = GetNeedExp();
    const int total = SaturatingSum(m_Account.exp, amount);
    // Below the top level one call gains at most one level, and the surplus stays in exp. At the
    // top level exp stops at the need, and once it is full nothing more is sent.
    if (m_Account.lv < Tables().GetPlayerMaxLv()) {
        m_Account.exp = total;
        if (total >= need)
            LevelUp();
    } else if (m_Account.exp == need) {
        return;
    } else {
        m_Account.exp = std::min(total, need);
    }
    Sync().UpdatePlayerExp();
}

void PlayerMgr::LevelUp()
{
    // Must come before the level rises, since GetNeedExp reads the current level and would
    // otherwise charge the price of the next one.
    m_Account.exp -= GetNeedExp();
    ++m_Account.lv;
    levelGained.emit();
    // What a restart credits on its way out never reaches the server, so it is nothing to celebrate.
    if (auto* popup = LvUPEffectMgr::Instance(); popup != nullptr && m_CheckTime)
        popup->Show();
    if (System().GetSceneName() == SceneName::Stage)
        Hub::Get().RedrawMainScreen();
}

void PlayerMgr::AddResurrection()
{
    ++m_Progress.resurrection;
    Sync().UpdatePlayerResurrection();
}

int PlayerMgr::GetRebirthStage() const
{
    // Multiplied before it is divided: a share such as 0.26 has no exact float, and taken first it would
    // keep one stage too few where the product is a whole number.
    return static_cast<int>(static_cast<float>(m_Progress.stage) * GetPlayerSkillBuff(AbilityType::RebirthStage) /
                            PerMille);
}

RebirthStones PlayerMgr::GetReceivableResurrectionStone(RebirthBonus extras) const
{
    const double base = BaseRebirthStones(m_Progress.stage);

    const int chosen = (extras.diamonds ? DiamondRebirthBonus : 0) + (extras.video ? VideoRebirthBonus : 0);
    // Shares are summed before scaling, not compounded. With both extras and no other buffs the
    // rate is 1100 / 1000 = 1.1, so a base of 100 earns a bonus of 110.
    const float rate = (static_cast<float>(chosen) + GetPlayerSkillBuff(AbilityType::AddResStoneRate) +
                        GetEquipAbilityForPlayer(AbilityType::AddResStoneRate)) /
                       PerMille;
    return {.base = base, .bonus = std::max(0.0, (base + base * rate) - base)};
}

void PlayerMgr::AddFloor()
{
    ++m_Progress.floor;
    Sync().UpdatePlayerFloor();
    // ResetFloor sends the floor back to 0 but leaves the best alone, so the record is replaced
    // only when the climb passes it.
    if (GetAchievementValue(AchievementCategory::Permanent, AchievementType::BestFloor) < m_Progress.floor)
        AddAchievementValue(AchievementType::BestFloor, m_Progress.floor, Tally::Replace);
}

void PlayerMgr::ResetFloor()
{
    m_Progress.floor = 0;
    Sync().UpdatePlayerFloor();
}

double PlayerMgr::GetRewardGoldWhenKillEnemy() const
{
    // Five rebirths make 500 + 1000 = 1500; with a skill buff of 200 the rate is 1.7.
    const float rebirths = static_cast<float>(CombatGoldPerRebirth * m_Progress.resurrection) + PerMille;
    const float rate = (GetPlayerSkillBuff(AbilityType::AddGetCombatGoldRate) + rebirths) / PerMille;
    return RoundEven(BaseKillGold(m_Progress.stage) * rate);
}

double PlayerMgr::GetRewardGoldWhenBuyProduct(int package, int product) const
{
    return RoundEven(GetFairyRewardPerSecond() * Tables().GetPackageValue(package, product));
}

}  // namespace game
