#include "game/core/PrefsMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tutorial/InfoMgr.h"
#include "playtest/Driver.h"

#include <gtest/gtest.h>

namespace game {

namespace {

// The stage goes on only once the game runs again and the popup is recorded as seen, but before the popup has
// gone: a tutorial that the stage starts then opens over it.
TEST(FirstRunInfo, LetsTheStageGoOnBeforeItCloses)
{
    playtest::Driver driver;
    driver.Run("login");
    Prefs().SetInfo(false);
    bool wasOpen = false;
    bool wasSeen = false;
    float scale = 0;
    InfoMgr::Instance()->Show([&] {
        wasOpen = InfoMgr::Instance()->IsOpen();
        wasSeen = Prefs().GetInfo();
        scale = Time().Scale();
    });
    driver.Run("expect /timeScale 0\ntap Info/Popup/Window/Close\nwait 0.5\ngone Info/Popup/Window/Close 0");
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(wasSeen);
    EXPECT_EQ(scale, Player().GetPlaySpeed());
}

}  // namespace

}  // namespace game
