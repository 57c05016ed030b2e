/*
 * Gives each test a game of its own, as gtest builds a new fixture object, and with it a new
 * driver, for every test. A derived SetUp has to call this one first, because its scripts need the
 * login.
 */
#pragma once

#include "game/core/SystemMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace game {

// A new account on the main screen.
class MetaTest : public testing::Test {
protected:
    void SetUp() override { Run("login"); }
    void Run(std::string_view script) { m_Game.Run(script); }
    // A zero timeout turns until into a look at the present moment, and the result is returned so
    // that absence can be tested too.
    bool Shows(const std::string& widget) { return m_Game.Execute("until " + widget + " 0").ok; }

    static double Diamonds() { return Player().GetResource(ItemId::Diamond); }

private:
    playtest::Driver m_Game;
};

}  // namespace game
