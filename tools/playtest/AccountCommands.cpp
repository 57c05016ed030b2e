/*
 * Registers the commands that log in and change the player's account. Commands that send requests
 * or reload the stage end in Drain, so the next command starts with an empty request queue. Apart
 * from login, drain and language, they refuse to run until somebody is logged in.
 */
#include "game/core/Guide.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "game/core/SystemMgr.h"
#include "game/meta/attendance/AttendanceMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Command.h"
#include "playtest/TitleWalk.h"

#include <algorithm>

// Short cuts to a prepared account. They change it through the game's own operations, so the server follows.
namespace playtest {

using namespace game;

namespace {

constexpr double PatienceSeconds = 60;
constexpr double SettleSeconds = 1;

void ExpectLogin()
{
    if (!Player().GetCheckTime())
        throw Failure("nobody is logged in");
}

// Takes the next argument as a row number from 0 to rows - 1; with 10 rows, 9 passes and 10 is
// refused. An empty table refuses every number.
int Row(Arguments& arguments, int rows)
{
    const int row = arguments.Integer();
    if (row < 0 || row >= rows)
        throw Failure("the table has no row " + std::to_string(row));
    return row;
}

void FinishTutorials()
{
    for (const std::string_view key : ScriptKeys) {
        // Scripts already done are skipped. The others are marked both in the local player and
        // through the network, so that the two agree.
        if (!Player().CheckTuto(key)) {
            Player().AddTuto(key, 0);
            Network().UpdateTuto(key);
        }
    }
}

// Keeps the game running until the queue is empty, and fails after PatienceSeconds rather than
// wait for ever.
void Drain(Call& call)
{
    if (!call.rig.RunUntil([] { return Network().QueuedCount() == 0; }, PatienceSeconds))
        throw Failure("requests are still queued");
}

void Login(Call& call)
{
    const std::string option = call.arguments.HasMore() ? call.arguments.Word() : "";
    if (!option.empty() && option != "tutorial")
        throw Failure("login takes nothing, or the word tutorial");

    PrefsMgr::SetPrologueShowed(true);
    if (option.empty()) {
        Prefs().SetInfo(true);
        // Must be connected before the walk below, because the login happens during it.
        Network().loggedIn.connect(&FinishTutorials);
    }
    // This condition also acts: whenever it is evaluated on the title scene it answers the title,
    // which is what moves the game towards the stage.
    const auto arrived = [&] {
        if (System().GetSceneName() == SceneName::Title)
            AnswerTitle(call.finger);
        return SystemMgr::GetActiveScene() == SceneName::Stage;
    };
    if (!call.rig.RunUntil(arrived, PatienceSeconds))
        throw Failure("the stage was not reached");
    // The stage gets a moment to run before attendance is closed. With the word tutorial, it is
    // left alone.
    call.rig.Run(SettleSeconds);
    if (option.empty())
        AttendanceMgr::Instance()->Close();
    Drain(call);
}

void Give(Call& call)
{
    ExpectLogin();
    Arguments& arguments = call.arguments;
    const std::string what = arguments.Word();
    if (what == "item") {
        // The row is read in a statement of its own because C++ does not fix the order in which
        // function arguments are evaluated. In "give item 3 500", 3 must be taken before 500.
        const int item = Row(arguments, Tables().GetItemCnt());
        Player().AddResource(item, arguments.Number());
    } else if (what == "hero") {
        Player().AddHero(Row(arguments, Tables().GetHeroCnt()), HeroLog::Gacha);
    } else if (what == "levels") {
        const int hero = Row(arguments, Tables().GetHeroCnt());
        Player().SetHeroLv(hero, arguments.Integer());
    } else if (what == "artifact") {
        const int type = Row(arguments, Tables().GetArtifactCount());
        Player().AddArtifact(type, static_cast<int>(arguments.AmountOr(1)));
    } else if (what == "rebirths") {
        // A count of zero or less does nothing.
        for (int left = arguments.Integer(); left > 0; --left)
            Player().AddResurrection();
    } else if (what == "exp") {
        Player().AddEXP(arguments.Integer());
    } else {
        throw Failure("give knows item, hero, levels, artifact, rebirths and exp");
    }
    Drain(call);
}

void ReloadStage(Call& call)
{
    System().MoveScene(SceneName::Stage, SystemMgr::Move::Forced);
    // Time passes before the drain, so that requests made while the stage starts are waited for
    // too.
    call.rig.Run(SettleSeconds);
    Drain(call);
}

void SetStage(Call& call)
{
    ExpectLogin();
    Player().SetStage(static_cast<int>(call.arguments.Amount()));
    ReloadStage(call);
}

void SetLevel(Call& call)
{
    ExpectLogin();
    Player().SetLv(static_cast<int>(call.arguments.Amount()));
    Network().UpdatePlayerExp();
    Drain(call);
}

void SetParty(Call& call)
{
    ExpectLogin();
    HeroSlots slots;
    for (int& hero : slots) {
        // Slots without an argument become -1: "party 4 7" fills the first two and empties the
        // others. Row refuses negative numbers, so -1 cannot be typed. A hero the player lacks is
        // added first.
        hero = call.arguments.HasMore() ? Row(call.arguments, Tables().GetHeroCnt()) : -1;
        if (hero >= 0 && !Player().HasHero(hero))
            Player().AddHero(hero, HeroLog::Gacha);
    }
    Player().SetParty(PartyKind::Normal, slots);
    Network().UpdatePlayerHeroSlot();
    ReloadStage(call);
}

void SetTemple(Call& call)
{
    ExpectLogin();
    const int temple = Row(call.arguments, Tables().GetTempleCnt());
    Player().SetTemple(temple);
    Player().AddResource(Tables().GetTempleResource(temple), Tables().GetTempleDonation(temple, 0));
    ReloadStage(call);
}

void SetLanguage(Call& call)
{
    const auto& languages = GetSettings().languages;
    const auto found = std::ranges::find(languages, call.arguments.Word());
    if (found == languages.end())
        throw Failure("the game has no such language");
    // The setting is the position in the settings' list, so the third language is stored as 2.
    Prefs().SetLanguage(static_cast<int>(found - languages.begin()));
}

}  // namespace

void AddAccountCommands(CommandTable& commands)
{
    commands["login"] = Login;
    commands["drain"] = Drain;
    commands["give"] = Give;
    commands["stage"] = SetStage;
    commands["level"] = SetLevel;
    commands["party"] = SetParty;
    commands["temple"] = SetTemple;
    commands["language"] = SetLanguage;
}

}  // namespace playtest
