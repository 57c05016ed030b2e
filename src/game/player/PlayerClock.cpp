/*
 * Does the player's timed work on each update: the play-hour count, the game speed, explorations
 * and the refilling of tickets. Nothing runs until m_CheckTime is set. Tickets are worked out from
 * the time stored with them, not counted down, so a long gap between updates loses nothing.
 * Changes of speed go through ChangeSpeed, which sets the speed and its end together.
 */
#include "engine/base/Lists.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "game/tables/Rates.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float ShowcaseSpeed = 1.5F;
constexpr double SecondsPerHour = 3600;

}  // namespace

void PlayerMgr::Update()
{
    if (!m_CheckTime)
        return;
    const std::string& scene = SystemMgr::GetActiveScene();

    CountPlayHour();
    // A scale of zero is left alone, or the next update would undo a pause.
    if (scene != SceneName::Prologue && Time().Scale() > 0)
        Time().SetScale(GetPlaySpeed());
    ExplorationCheck();
    RechargeTickets();

    // Elsewhere a speed outlasts its end, so that it never runs out in the middle of a challenge.
    const bool onTheRoad = scene == SceneName::Stage || scene == SceneName::Boss;
    if (onTheRoad && m_Boosts.playSpeed > 1 && m_Boosts.playSpeedEnd < SystemMgr::GetTimestamp())
        ChangeSpeed(1, 0, SpeedPeriod::Restart);
}

void PlayerMgr::CountPlayHour()
{
    // Once raised, the daily counter keeps later updates from counting the hour again.
    if (Time().RealNow() >= SecondsPerHour &&
        GetAchievementValue(AchievementCategory::Daily, AchievementType::PlayHours) == 0)
        CountProgress(AchievementType::PlayHours);
}

void PlayerMgr::RechargeTickets()
{
    const double now = SystemMgr::GetTimestamp();
    for (int row = 0; row < std::ssize(m_Limits.charged); ++row) {
        if (row == TicketId::Colosseum) {
            const float haste = GetPlayerSkillBuff(AbilityType::ReduceColosseumWaitTimeRate);
            // A haste of a quarter of PerMille gives a pace of 1.25. The floor of zero means that
            // a negative haste can halt the refill but not turn it back.
            RechargeOneByOne(row, std::max(0.0F, (haste + PerMille) / PerMille));
        } else if (row == TicketId::Raid) {
            // The remaining tickets come back all together, and only when none is left and the
            // full wait is over.
            RechargeOneByOne(row, 1);
        } else if (GetChargedItem(row) <= 0 && GetChargedTime(row) + Tables().GetChargedItemTime(row) <= now) {
            AddChargedItem(row, Tables().GetChargedItemMax(row), now);
        }
    }
}

void PlayerMgr::RechargeOneByOne(int row, float pace)
{
    const int missing = Tables().GetChargedItemMax(row) - GetChargedItem(row);
    if (missing <= 0)
        return;
    const double now = SystemMgr::GetTimestamp();
    const double period = Tables().GetChargedItemTime(row);
    // At a pace of 1 with a period of 600, a wait of 1500 earns two tickets. The odd 300 seconds
    // are kept by setting the start to 300 seconds ago.
    const double waited = (now - GetChargedTime(row)) * pace;
    const double earned = std::trunc(waited / period);
    if (earned >= 1)
        AddChargedItem(row, static_cast<int>(std::min<double>(earned, missing)), now - std::fmod(waited, period));
}

float PlayerMgr::GetPlaySpeed() const
{
    using namespace SceneName;
    const std::string& scene = SystemMgr::GetActiveScene();
    // The player's chosen speed holds only in these scenes; the others have a fixed one.
    if (Contains(std::array{Stage, Boss, Raid, Dungeon, Tower, Event}, scene))
        return static_cast<float>(m_Boosts.playSpeed);
    return scene == Colosseum || scene == Prologue ? ShowcaseSpeed : 1;
}

void PlayerMgr::ChangeSpeed(int speed, double seconds, SpeedPeriod period)
{
    // Extending adds to what is left: 100 seconds to go and 300 more make 400. If the end has
    // passed, the time counts from now.
    const double start = period == SpeedPeriod::Extend ? std::max(m_Boosts.playSpeedEnd, SystemMgr::GetTimestamp())
                                                       : SystemMgr::GetTimestamp();
    m_Boosts.playSpeed = speed;
    m_Boosts.playSpeedEnd = start + seconds;
    // The boost is stored before this, because GetPlaySpeed reads it.
    Time().SetScale(GetPlaySpeed());
    Sync().UpdatePlayerPlaySpeed(speed);
}

void PlayerMgr::GrantSpeed(int speed, double seconds)
{
    // At speed 2, a grant of 2 adds time, a 3 takes over with its own time, and a 1 is ignored.
    if (m_Boosts.playSpeed <= speed)
        ChangeSpeed(speed, seconds, m_Boosts.playSpeed == speed ? SpeedPeriod::Extend : SpeedPeriod::Restart);
}

void PlayerMgr::SetAutoSkill(double end, Post post)
{
    m_Boosts.autoSkillEnd = end;
    if (post == Post::Yes)
        Sync().UpdatePlayerAutoSkill();
}

}  // namespace game
