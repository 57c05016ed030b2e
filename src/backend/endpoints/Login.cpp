/*
 * Signs an account in, turns its daily counters over at the first login of a day, and sends its
 * saved state in one reply. The order in Login matters: the version is checked before anything is
 * written, lastDay is read before BeginDay overwrites it, and the reports run last so that they
 * show the counters already reset.
 */
#include "backend/SaveTable.h"
#include "backend/Seasons.h"
#include "backend/endpoints/Endpoints.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr int DailyDungeonEntries = 3;
constexpr int DailyTowerEntries = 1;
constexpr int EventLength = 5;

// Pairs each key of the reply with the table listed under it. The size must match the entries:
// with fewer than 17, the rest would hold null pointers, which ReportProgress dereferences.
const std::array<std::pair<std::string_view, const SaveTable*>, 17> Lists{{
    {"AchievementChecker", &saves::AchievementChecker},
    {"AchievementValue", &saves::AchievementValue},
    {"Artifact", &saves::Artifacts},
    {"ChargedItem", &saves::ChargedItem},
    {"Connection", &saves::Connection},
    {"DungeonE", &saves::DungeonEntries},
    {"EventCheck", &saves::EventCheck},
    {"EventValue", &saves::EventValue},
    {"ExplorationHero", &saves::ExplorationHero},
    {"ExplorationTime", &saves::ExplorationTime},
    {"Hero", &saves::Heroes},
    {"PlayerSkill", &saves::PlayerSkill},
    {"ResetItem", &saves::ResetItem},
    {"Resource", &saves::Resource},
    {"Secret_Store", &saves::SecretStore},
    {"StoreDaily", &saves::StoreDaily},
    {"Tuto", &saves::Tutorial},
}};

void RestartAchievements(Call& call, AchievementCategory category)
{
    // Progress and claims go together; if the claims stayed, they would still stand against the
    // new period's progress.
    call.db.Run("DELETE FROM T_AchievementValue WHERE account = $1 AND A_Category = $2", call.account.id, category);
    call.db.Run("DELETE FROM T_AchievementChecker WHERE account = $1 AND A_Category = $2", call.account.id, category);
}

void BeginDay(Call& call, Day lastDay)
{
    const std::int64_t account = call.account.id;
    const Day today = call.Today();
    // Counts first and is set back to 0 below when the month has turned. An attendance of 14
    // becomes 15 on the next day of the same month, but 0 at the first login of a new month, and 1
    // on the day after that.
    call.db.Run("UPDATE Account SET lastDay = $2, attendance = attendance + 1 WHERE id = $1", account, today.number);
    if (today.Turned(Period::Month, lastDay))
        call.db.Run("UPDATE Account SET attendance = 0 WHERE id = $1", account);

    // Sets the entries rather than adding to them, so unused ones do not pile up over days.
    call.db.Run("UPDATE T_Player SET Dungeon = $2, Tower = $3 WHERE account = $1", account, DailyDungeonEntries,
                DailyTowerEntries);
    call.db.Run("DELETE FROM T_Dungeone WHERE account = $1", account);

    // The game delivers every package listed at the day's first login, so one that has just run out stays for today.
    call.db.Run("DELETE FROM T_StoreDaily WHERE account = $1 AND SD_Cnt = 0", account);
    // Runs after the deletion of the zeros. A count of 1 becomes 0 here, is still listed in
    // today's reply, and is deleted at the next day's first login.
    call.db.Run("UPDATE T_StoreDaily SET SD_Cnt = SD_Cnt - 1 WHERE account = $1", account);

    RestartAchievements(call, AchievementCategory::Daily);
    if (today.Turned(Period::Week, lastDay))
        RestartAchievements(call, AchievementCategory::Weekly);
    // Each period is measured against the day of the last login, so an account that was away over
    // the turn of a week or a month still gets that reset when it returns.
    for (const Period period : {Period::Day, Period::Week, Period::Month})
        if (today.Turned(period, lastDay))
            call.db.Run("DELETE FROM T_ResetItem WHERE account = $1 AND RI_Reset = $2", account, period);
}

void ReportCalendar(Call& call)
{
    const Row row = call.db.Get("SELECT firstDay, attendance FROM Account WHERE id = $1", call.account.id);
    const std::int64_t firstDay = row[0].Long();
    // The first day counts as 1. With firstDay 100, day 104 is event day 5 and also the end date;
    // day 105 would be 6 and is reported as 0.
    const std::int64_t eventDay = call.Today().number - firstDay + 1;
    const std::chrono::year_month_day end = Day{firstDay + EventLength - 1}.Date();

    call.reply["Attendance"] = row[1].Int();
    call.reply["Week"] = call.Today().Weekday();
    call.reply["EventDays"] = eventDay <= EventLength ? eventDay : 0;
    call.reply["EventEnd"] = fmt::format("{}-{:02}-{:02} 23:59:59", static_cast<int>(end.year()),
                                         static_cast<unsigned>(end.month()), static_cast<unsigned>(end.day()));
}

void ReportProgress(Call& call)
{
    // Merges the columns of the player's row into the top level of the reply. The lists below go
    // under keys of their own.
    call.reply.update(saves::Player.List(call).at(0));
    for (const auto& [key, table] : Lists)
        call.reply[key] = table->List(call);

    // Starts as an empty array, so that an album without fairies is sent as a list and not as
    // null.
    Json& album = call.reply["FairyAlbum"] = Json::array();
    for (const Row& row :
         call.db.Run("SELECT fairy FROM FairyAlbum WHERE account = $1 ORDER BY place", call.account.id))
        album.push_back({{"F_IDX", row[0].Int()}});
}

}  // namespace

void Login(Call& call)
{
    // A build that cannot go on must not use up the day's first login.
    if (call.fields.Read(Integer("Version")).Int() < call.config.lowestVersion)
        throw TurnedAway{};
    SignIn(call);

    const Day lastDay{call.db.Get("SELECT lastDay FROM Account WHERE id = $1", call.account.id)[0].Long()};
    // A second login on the same day finds lastDay equal to today and leaves attendance and daily
    // counters alone.
    const bool firstAccess = call.Today().Turned(Period::Day, lastDay);
    if (firstAccess)
        BeginDay(call, lastDay);

    call.reply["IDX"] = call.account.id;
    call.reply["Channel"] = call.account.channel;
    call.reply["FirstAccess"] = firstAccess ? 1 : 0;
    // The game sends this number back as ColosseumNum, which the colosseum endpoints compare with
    // the current season.
    call.reply["Version"][0]["ColosseumNum"] = call.Season();
    ReportCalendar(call);
    ReportProgress(call);
    ReportColosseum(call);
    ReportSeasonResult(call, Board::BattlePoints);
}

}  // namespace backend
