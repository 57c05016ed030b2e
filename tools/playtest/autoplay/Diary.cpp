/*
 * Builds a record of the play by comparing the account's state from one Watch to the next. Each
 * call first settles whether a mode battle is under way, then adds the time to the hold on the
 * present stage unless one is. The finished battles it collects answer the errands' questions
 * about which level or place to try, and Report turns everything into JSON.
 */
#include "playtest/autoplay/Diary.h"

#include "game/core/SystemMgr.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace playtest {

using namespace game;
using nlohmann::json;

namespace {

// To a tenth.
double Minutes(double seconds)
{
    constexpr double SecondsInTenth = 6;
    // Six seconds are a tenth of a minute: 100 seconds give 16.67, rounded to 17, and so 1.7
    // minutes.
    return std::round(seconds / SecondsInTenth) / 10;
}

struct Challenge {
    int place = 0;
    int level = 0;
};

// Gives nothing for a scene that is not one of the four modes. The tower and the colosseum leave
// the place at 0, which is also what ChooseLevel and HasWon assume by default.
std::optional<Challenge> BeingFought(std::string_view scene)
{
    if (scene == SceneName::Dungeon) {
        const int dungeon = Player().GetPlayDungeon();
        return Challenge{Tables().GetDungeonContentType(dungeon), Tables().GetDungeonDifficulty(dungeon)};
    }
    if (scene == SceneName::Raid) {
        const int raid = Player().GetPlayRaidIDX();
        return Challenge{Tables().GetRaidType(raid), Tables().GetRaidDifficulty(raid)};
    }
    if (scene == SceneName::Tower)
        return Challenge{.level = Player().GetFloor()};
    if (scene == SceneName::Colosseum)
        return Challenge{.level = OpponentMgr::Instance()->GetSelected()};
    return std::nullopt;
}

bool HasPlaces(std::string_view mode)
{
    return mode == SceneName::Dungeon || mode == SceneName::Raid;
}

// A number that rises with every win in the mode.
double CountWins(std::string_view mode)
{
    if (mode == SceneName::Tower)
        return Player().GetFloor();
    if (mode == SceneName::Colosseum)
        return Player().GetColosseumWin();
    // Whatever is not a raid falls to the dungeon here, so pass only the modes that BeingFought
    // knows.
    const auto clears = mode == SceneName::Raid ? AchievementType::RaidClears : AchievementType::DungeonClears;
    return Player().GetAchievementValue(AchievementCategory::Permanent, clears);
}

}  // namespace

void Diary::Watch(double seconds)
{
    m_Seconds += seconds;
    // Until this holds, only the clock moves on and nothing is read from the account.
    if (!Player().GetCheckTime())
        return;
    WatchModes();
    // The road is still watched during a battle, with no time added, so that stage, levels and
    // rebirths stay current.
    WatchRoad(m_Fighting ? 0 : seconds);
}

void Diary::WatchRoad(double seconds)
{
    const int stage = Player().GetStageFull();
    const int rebirths = Player().GetResurrection();
    // The first look compares the count with itself, so an account that arrives with three
    // rebirths adds none. On a rise, m_Run still holds what the previous call wrote, which is the
    // end of the old run, and emptying it starts the longest hold afresh.
    if (rebirths > m_RebirthCount.value_or(rebirths))
        m_Rebirths.push_back(std::exchange(m_Run, {}));
    m_RebirthCount = rebirths;

    if (rebirths == 0 && stage >= StagesPerEpisode && !m_FirstBossSeconds)
        m_FirstBossSeconds = m_Seconds;

    // A change of stage starts the hold at 0, so the interval in which it changed counts for
    // neither stage.
    m_Held = {stage, stage == m_Held.stage ? m_Held.seconds + seconds : 0};
    m_Run = {m_Seconds, stage, Player().GetBestHeroLvInParty(), Player().GetLv(),
             m_Held.seconds > m_Run.longestHold.seconds ? m_Held : m_Run.longestHold};
}

void Diary::WatchModes()
{
    const std::string& scene = SystemMgr::GetActiveScene();
    if (m_Fighting) {
        // Compared by the battle's own mode, not the scene, so a win that shows only after leaving
        // is still counted in the call that closes the battle.
        m_Fighting->won = CountWins(m_Fighting->mode) > m_WinsBefore;
        // The tower goes on from floor to floor without leaving.
        if (scene != m_Fighting->mode || (m_Fighting->won && scene == SceneName::Tower))
            m_Battles.push_back(*std::exchange(m_Fighting, std::nullopt));
    }
    // A battle closed just above falls through, so the tower's next floor is opened in this same
    // call with a fresh win count.
    if (m_Fighting)
        return;
    if (const std::optional<Challenge> challenge = BeingFought(scene)) {
        m_Fighting = {.mode = scene,
                      .place = challenge->place,
                      .level = challenge->level,
                      .rebirths = Player().GetResurrection()};
        m_WinsBefore = CountWins(scene);
    }
}

int Diary::ChooseLevel(std::string_view mode, int levels, int place) const
{
    int level = 0;
    for (const Battle& battle : m_Battles) {
        if (battle.mode != mode || battle.place != place)
            continue;
        // A loss holds only until the next rebirth. With 5 levels, wins on 0 to 2 and a fresh loss
        // on 3, level becomes 3 and levels 3, so the answer is 2; after a rebirth the loss is
        // passed over and the answer is 3.
        const bool isWorthAnotherTry = battle.rebirths < Player().GetResurrection();
        if (battle.won)
            level = std::max(level, battle.level + 1);
        else if (!isWorthAnotherTry)
            levels = std::min(levels, battle.level);
    }
    // The outer max covers a loss on level 0, which brings levels down to 0 and would otherwise
    // give -1.
    return std::max(0, std::min(level, levels - 1));
}

bool Diary::HasWon(std::string_view mode, int level, int place) const
{
    return std::ranges::any_of(m_Battles, [&](const Battle& battle) {
        return battle.mode == mode && battle.place == place && battle.level == level && battle.won;
    });
}

int Diary::ChoosePlace(std::string_view mode, const std::vector<int>& places) const
{
    const auto wins = [&](int place) {
        return std::ranges::count_if(m_Battles, [&](const Battle& battle) {
            return battle.mode == mode && battle.place == place && battle.won;
        });
    };
    // Of equal counts, min returns the first. It must not be given an empty list, hence the check.
    return places.empty() ? 0 : std::ranges::min(places, {}, wins);
}

json Diary::Report() const
{
    // Stages and levels are given as the player reads them, from 1.
    const auto describe = [](const Rebirth& run) {
        const Hold& hold = run.longestHold;
        return json{{"minute", Minutes(run.seconds)},
                    {"stage", run.stage + 1},
                    {"heroLevel", run.heroLevel + 1},
                    {"accountLevel", run.accountLevel + 1},
                    {"longestHold", {{"stage", hold.stage + 1}, {"minutes", Minutes(hold.seconds)}}}};
    };

    // The arrays and the object are made explicitly so that a play without rebirths or battles
    // reports them empty, not null. A battle still under way is not listed.
    json report{{"firstBoss", m_FirstBossSeconds ? json(Minutes(*m_FirstBossSeconds)) : json()},
                {"rebirths", json::array()},
                {"now", describe(m_Run)},
                {"modes", json::object()}};
    for (const Rebirth& rebirth : m_Rebirths)
        report["rebirths"].push_back(describe(rebirth));
    for (const Battle& battle : m_Battles) {
        json& mode = report["modes"][battle.mode];
        // Indexing a new mode creates a null entry; filling in both lists at once means a mode
        // without losses still has an empty "lost".
        if (mode.is_null())
            mode = {{"won", json::array()}, {"lost", json::array()}};
        json entry{{"level", battle.level + 1}, {"rebirths", battle.rebirths}};
        if (HasPlaces(battle.mode))
            entry["place"] = battle.place + 1;
        mode[battle.won ? "won" : "lost"].push_back(entry);
    }
    return report;
}

}  // namespace playtest
