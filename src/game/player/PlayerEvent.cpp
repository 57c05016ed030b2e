#include "game/core/OneButtonMgr.h"
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace game {

namespace {

bool HasMissionOfType(int openDays, AchievementType type)
{
    // Day 0 holds the missions that last the whole event.
    for (int day = 0; day <= openDays; ++day) {
        if (Tables().GetEventCount(day, type) > 0)
            return true;
    }
    return false;
}

}  // namespace

std::string PlayerMgr::GetEventEndText() const
{
    return fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(m_Event.endDate.time_since_epoch().count()));
}

void PlayerMgr::SetEventEndDate(const std::string& text)
{
    // A text that is no date gives the earliest date there is.
    m_Event.endDate = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    for (const char* form : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
        std::tm date{};
        if (strptime(text.c_str(), form, &date) != nullptr) {
            m_Event.endDate = std::chrono::sys_seconds{std::chrono::seconds(timegm(&date))};
            return;
        }
    }
}

int PlayerMgr::GetEventValueFromType(AchievementType type) const
{
    if (const auto computed = ComputedCounter(type))
        return *computed;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(m_Event.values.at(static_cast<size_t>(type)), Limits::min(), Limits::max()));
}

int PlayerMgr::GetEventValueFromIDX(int mission) const
{
    return mission < 0 ? -1 : GetEventValueFromType(Tables().GetEventAchivementType(mission));
}

void PlayerMgr::AddEventValue(AchievementType type, double value, Tally tally)
{
    if (m_Event.days < 1 || !HasMissionOfType(m_Event.days, type))
        return;
    double& counter = m_Event.values.at(static_cast<size_t>(type));
    counter = tally == Tally::Replace ? value : counter + value;
    Sync().UpdateEventValue(type);
    UpdateEventCheckable();
}

bool PlayerMgr::GetEventCheckable(int day) const
{
    return day >= 0 && day <= m_Event.days && day < std::ssize(m_Event.claimableDays) && m_Event.claimableDays[day];
}

bool PlayerMgr::CheckEvent() const
{
    for (int day = 0; day < std::ssize(m_Event.claimableDays); ++day) {
        if (GetEventCheckable(day))
            return true;
    }
    return false;
}

void PlayerMgr::UpdateEventCheckable()
{
    if (m_Event.days < 1)
        return;
    m_Event.claimableDays.assign(m_Event.claimableDays.size(), false);
    for (int mission = 0; mission < std::ssize(m_Event.claimed); ++mission) {
        if (!GetEventCheck(mission) && GetEventValueFromIDX(mission) >= Tables().GetEventAchivementValue(mission))
            m_Event.claimableDays.at(Tables().GetEventDailyType(mission)) = true;
    }
}

void PlayerMgr::CompleteEventCheck(int mission)
{
    const Reward reward = Tables().GetEventReward(mission);
    if (reward.type == RewardType::RewardBox) {
        // The mailbox names such a mail after its box.
        Sync().InsertMail(TextId{}, TextId{}, reward.type, reward.id, static_cast<int>(reward.count));
        ShowMessage(Text::RewardMailed);
    } else if (GrantReward(reward, HeroLog::EventMission)) {
        ShowReward(Text::RewardReceived, reward);
    }

    SetEventCheck(mission, true);
    Sync().UpdateEventCheck(mission);
    AddEventValue(AchievementType::EventClaims, 1);
}

}  // namespace game
