/*
 * Builds the fixture that signs a guest in before each test and gives the tests ways to pass time
 * and to see what the server received. SetUp installs the managers, registers the scenes, moves to
 * the title and walks through the login, then discards the requests made on the way. The waiting
 * helpers run frames until a condition holds, and Sent uses the same loop to let the queue finish.
 */
#pragma once

#include "engine/runtime/HeadlessEngine.h"
#include "engine/ui/Inspector.h"
#include "game/core/InstallCore.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/InstallPlayer.h"
#include "game/player/PlayerMgr.h"
#include "game/server/ChannelMgr.h"
#include "game/server/InstallServer.h"
#include "game/server/LoginMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/PlayerJson.h"
#include "game/server/ServerLink.h"
#include "game/tables/CSVMgr.h"

#include <gtest/gtest.h>

namespace game {

// A new account, logged in through the real title scene to a real backend with the shipped tables. Every
// other scene is empty, so that nothing but the test and the clock changes the player state.
class AccountTest : public testing::Test, protected HeadlessEngine {
protected:
    using HeadlessEngine::Run;

    AccountTest() : HeadlessEngine(PackageFolder(), std::make_unique<ServerLink>()) {}

    void SetUp() override
    {
        Node& survivors = Scenes().Survivors();
        InstallCoreManagers(survivors);
        InstallCorePopups(survivors);
        AddManager<CSVMgr>(survivors, "Tables");
        InstallPlayer(survivors);
        InstallServer(survivors);

        using namespace SceneName;
        for (const std::string_view scene : {Stage, Dungeon, Tower, Colosseum, Temple})
            Scenes().Register(scene, [](Node&) {});
        // Terms and prologue count as done, so the title can go on to the login choice without
        // them.
        Prefs().SetTerm(true);
        PrefsMgr::SetPrologueShowed(true);
        System().SetSystem();
        System().MoveScene(Title);
        SignInAsGuest();
        Sent();
    }

    void SignInAsGuest()
    {
        RunUntil([] { return LoginMgr::Instance() != nullptr && LoginMgr::Instance()->IsOpen(); });
        LoginMgr::Instance()->RunHandler("Click_Guest");
        RunUntil([] { return ChannelMgr::Instance()->IsOpen(); });
        Network().UpdateChannel();
        Enter(SceneName::Stage);
    }

    void RunUntil(const std::function<bool()>& done)
    {
        // The condition is tested before a frame is run, so nothing moves if it already holds. The
        // limit turns an endless wait into an exception, which fails the test.
        for (int frame = 0; !done(); ++frame) {
            if (frame > 100'000)
                throw std::runtime_error("what the test waits for never came");
            RunFrames(1);
        }
    }

    // Returns at once if the account is still logged in on the stage, so a restart has to have
    // taken effect before this is called.
    void AwaitLogin()
    {
        RunUntil([] { return Player().GetCheckTime() && SystemMgr::GetActiveScene() == SceneName::Stage; });
    }

    void Relogin()
    {
        System().Restart();
        AwaitLogin();
    }

    void Enter(std::string_view scene)
    {
        System().MoveScene(scene);
        RunFrames(2);
    }

    // Lets a long time pass in one frame.
    void Skip(double seconds)
    {
        // The device clock moves by the same amount as the frame, so that both agree on the time
        // passed.
        device.now += seconds;
        engine.Frame(seconds);
    }

    // Drains the queue. Of the requests to an endpoint since the last call that have all these members,
    // gives their values.
    json Sent(const std::string& endpoint = {}, const std::vector<std::string>& members = {})
    {
        RunUntil([] { return !Network().IsSending(); });
        json rows = json::array();
        // The exchange empties the link's record, so requests to other endpoints are dropped by
        // this call too and cannot be asked for later.
        for (const ServerLink::Request& request : std::exchange(link.requests, {})) {
            json row = json::array();
            for (const std::string& member : members) {
                if (request.members.contains(member))
                    row.push_back(request.members[member]);
            }
            // A request that lacks a member gives a shorter row and is left out: asking for
            // BattlePoint passes over a table update that carries only Temple.
            if (request.endpoint == endpoint && row.size() == members.size())
                rows.push_back(row);
        }
        return rows;
    }

    static json State() { return json::parse(PlayerJson(Player())); }
    static int Restarts() { return System().GetRestartCnt(); }
    static bool IsWaiting() { return WaitingMgr::Instance()->IsOpen(); }
    static bool Shows(TextId text)
    {
        return std::ranges::count(ui::ListWidgets(), GetText(text), &ui::Sighting::text) > 0;
    }

    // The cast holds because the constructor hands the base a ServerLink, and bases are built
    // before members.
    ServerLink& link = static_cast<ServerLink&>(*http);
};

}  // namespace game
