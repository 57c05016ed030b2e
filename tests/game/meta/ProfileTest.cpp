#include "game/meta/MetaFixture.h"
#include "game/meta/profile/ProfileMgr.h"

namespace game {
namespace {

using Profile = MetaTest;

// Each slot counts its hero's level and one, an empty slot one; the pace is shown as it comes out.
TEST_F(Profile, ThePaceCountsThePartysLevelsAtTheGameSpeed)
{
    for (const int hero : {0, 1, 14})
        Player().AddHero(hero, HeroLog::Summoned);
    Player().ResetAllHeroLv();
    Player().SetHeroLv(1, 9);
    Player().SetHeroLv(14, 19);
    Player().SetParty(PartyKind::Normal, {0, 1, 14, -1});
    Player().ChangeSpeed(2, 3600, SpeedPeriod::Restart);

    Run("tap StageUI/Profile\nreads Pace/Value 0.02666667 stages a minute");
}

}  // namespace
}  // namespace game
