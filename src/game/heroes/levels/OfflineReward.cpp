/*
 * Settles an absence in one go: the gold is paid and the fairy's work restarted, then the stages
 * are worked out, reported and finally marched. The report comes before the march, because it
 * needs the stage from which the player sets out.
 */
#include "game/heroes/levels/OfflineReward.h"

#include "game/core/OneButtonMgr.h"
#include "game/core/SceneName.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"
#include "game/heroes/levels/LevelRules.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/common.h"
#include "text/heroes.h"

#include <algorithm>

namespace game {

namespace {

constexpr int AbsenceChest = 17;
// The mailbox words such a mail by its reward.
constexpr TextId NoMailText{0};
constexpr int UnitsOfTime = 2;

int CatchUp(double seconds)
{
    const PlayerMgr& player = Player();
    // Before the first rebirth an absence brings gold alone.
    if (player.GetResurrection() < 1)
        return 0;
    // Stored levels start at zero, so one is added per party slot to get the shown levels that the
    // rule expects.
    const int marched = StagesWhileAway(player.GetHeroLvSum() + PartySize, player.GetPlaySpeed(), seconds);
    const auto best =
        static_cast<int>(player.GetAchievementValue(AchievementCategory::Permanent, AchievementType::BestStage));
    // From stage 100 with a best of 120, a march of 40 is cut to 20. If the best lies below the
    // current stage, the outer bound gives 0 instead of a step back.
    return std::max(std::min(marched, best - player.GetStageFull()), 0);
}

void March(int stages, double seconds)
{
    // An absence too short for a chest, such as twenty minutes, sends no mail.
    if (const int chests = ChestsWhileAway(seconds); chests > 0)
        Network().InsertMail(NoMailText, NoMailText, RewardType::RewardBox, AbsenceChest, chests);
    Player().AddStage(StageWin::BossAway, stages);
    System().MoveScene(SceneName::Stage);
    Player().SetPoint(stages);
}

}  // namespace

void PayOfflineReward(double seconds)
{
    // The device's clock may have been set back.
    seconds = std::max(seconds, 0.0);
    // The gold grows in proportion, with part periods included and no twelve-hour limit: 90
    // seconds at 100 gold a minute give 150.
    const double gold = seconds / Player().GetFairyTime() * Player().GetFairyReward();
    Player().AddResource(ItemId::Gold, gold);
    // Starts a new period, so that the time just paid for is not counted again by the regular
    // cycle.
    Player().StartFairyWork();

    const int stages = CatchUp(seconds);
    const int shownStage = Player().GetStageFull() + 1;
    const std::string report = Format(Text::AwayReport, GetDateTime(seconds, UnitsOfTime), GetDoubleString(gold),
                                      shownStage, shownStage + stages);
    OneButtonMgr::Instance()->Show({}, Text::Ok, Text::AwayTitle, report, {RewardType::Item, ItemId::Gold, gold});
    if (stages > 0)
        March(stages, seconds);
}

}  // namespace game
