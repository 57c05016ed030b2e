/*
 * Holds the tutorial scripts as data and turns a script's count into one of its steps. Small
 * builders make the common kinds of step, MakePlans combines them into a table, and PlanOf hands
 * out references into that table. TutorialMgr::Perform reads the player's count and ends the
 * script once it has reached Length; below that, it shows the step that StepAt returns.
 */
#include "game/tutorial/Scripts.h"

#include "game/core/ItemId.h"
#include "text/heroes.h"
#include "text/tutorial.h"

#include <map>

namespace game {

namespace {

using Await = Step::Await;
using Opening = ScriptPlan::Opening;
using Ending = ScriptPlan::Ending;

// The guide speaks at the bottom of the screen, perhaps with something lit up.
Step Say(TextId line, std::string_view lit = {})
{
    return {.await = Await::Tap, .dialogue = line, .control = lit};
}

// The control is lit but gets no pointer, because PointsAtControl is false for a step that awaits
// a tap.
Step Explain(std::string_view control, TextId line)
{
    return {.await = Await::Tap, .bubble = line, .control = control};
}

// Await keeps its default, Screen, so a tap on the overlay does not move the script on. The screen
// has to call Guide::Advance, once for each of the presses.
Step Press(std::string_view control, TextId hint = TextId::None, int presses = 1)
{
    return {.hint = hint, .control = control, .presses = presses};
}

// TutorialMgr shows the plan's own reward for this step, so the plan needs one. It also has to
// come last: CutShort moves a script that has a reward to the count Length() - 1 and relies on
// finding the gift there.
constexpr Step Give{.await = Await::Gift};
// Shows nothing and waits for the screen's next call. Having no control to offer, it counts as
// stuck, so unless a message is up, that call has to come within TutorialMgr's SettleSeconds or
// the script is cut short.
constexpr Step LetScreenGoOn{};

Reward Gold(double amount)
{
    return {RewardType::Item, ItemId::Gold, amount};
}

constexpr std::string_view Portrait = "BottomUI/Hero0/Face";
constexpr std::string_view StoreButton = "BottomUI/Store";
constexpr std::string_view ChallengeButton = "BottomUI/Challenge";
constexpr std::string_view TempleBox = "TempleText/Box";

constexpr int FairyLevels = 20;
constexpr int HeroLevels = 5;
constexpr Reward Offerings{RewardType::Item, ItemId::Offering, 5};
// For a speed reward the id is the speed and the count its duration in seconds: Grant passes 2 and
// 3600 to ChangeSpeed.
constexpr Reward HourOfDoubleSpeed{RewardType::BattleSpeed, 2, 3600};

// clang-format off
std::map<Script, ScriptPlan> MakePlans()
{
    using enum Script;
    using namespace Text;
    const Step saveParty = Press("HeroList/Ok", SaveParty);
    // The default opening clears the popups, so a script has to open its screens anew: Fairy,
    // Party and LvUp each press Portrait again. The next script is started through Check, which
    // refuses it unless its prerequisites are on record, and this happens before the finished
    // script's reward is granted.
    return {
        {Attendance, {
            .steps = {Say(GuideHello), Press("StageUI/Attendance"), Explain("Attendance/Today", GuideCalendar)},
            .ending = Ending::ClearsPopups, .next = Fairy}},
        {Fairy, {
            .prerequisites = {Attendance},
            .steps = {Say(GuideFairyIntro), Press(Portrait), Explain("HeroAndFairy/FairyPortrait", GuideFairyGold),
                      Press("HeroAndFairy/FairyLvUp", GuideHintFairy, FairyLevels),
                      Explain("HeroAndFairy/FairyPortrait", GuideFairyThanks), Give},
            .ending = Ending::ClearsPopups, .reward = Gold(200e3), .next = Party}},
        {Party, {
            .prerequisites = {Fairy, Attendance},
            .steps = {Say(GuidePartyIntro), Press(Portrait), Explain("HeroAndFairy/Add1", GuidePartyPlaces),
                      Press("HeroAndFairy/Add1/Add"), Say(GuidePartyChoose), Press("HeroList/List/1/Change"),
                      Press("HeroList/Slot2"), Press("HeroList/List/2/Change"), Say(GuidePartyConfirm), saveParty,
                      Say(GuidePartyDone), Give},
            .ending = Ending::ClearsPopups, .reward = Offerings, .next = LvUp}},
        {LvUp, {
            .prerequisites = {Party, Fairy, Attendance},
            .steps = {Say(GuideLevelIntro), Press(Portrait), Explain("HeroAndFairy/Row0", GuideLevelGold),
                      Press("HeroAndFairy/Row0/LvUp", GuideHintHero, HeroLevels),
                      Press("HeroAndFairy/Row1/LvUp", GuideHintHero, HeroLevels),
                      Press("HeroAndFairy/Row2/LvUp", GuideHintHero, HeroLevels), Give},
            .reward = HourOfDoubleSpeed}},

        {Boss, {
            .steps = {Say(GuideBossIntro), Explain("StageUI/Boss", GuideBossButton), Press("StageUI/Boss"),
                      Say(GuideBossMeet), Say(GuideBossHealth, "BossUI/Health")}}},
        {BossClear, {.opening = Opening::NoOverlay, .steps = {Give}, .reward = Gold(20e6), .next = Gacha}},
        {Gacha, {
            .prerequisites = {BossClear},
            .steps = {Say(GuideSummonIntro), Press(StoreButton), Say(GuideSummonFree), Press("Store/Offers/0/Buy")}}},
        {GachaB, {
            .prerequisites = {Gacha}, .opening = Opening::ClosesReveal,
            .steps = {Say(GuideSummonDone)}, .next = PartyB}},
        {PartyB, {
            .prerequisites = {GachaB},
            .steps = {Say(GuideNewcomerIntro), Press(Portrait), Press("HeroAndFairy/Party"), Press("HeroList/Slot2"),
                      Press("HeroList/List/3/Change"), saveParty, Say(GuideNewcomerDone), Give},
            .reward = Gold(200e6), .next = LvUpB}},
        {LvUpB, {
            .prerequisites = {PartyB, GachaB},
            .steps = {Say(GuideCatchUpIntro), Press(Portrait), Say(GuideCatchUpStep), Press("HeroAndFairy/Step"),
                      Press("HeroAndFairy/Row2/LvUp", GuideHintHero), Give},
            .reward = Gold(20e6)}},

        {Temple, {
            .steps = {Press("StageUI/Temple"), {.unpauses = true}, Press(TempleBox), LetScreenGoOn,
                      Press("TempleSelector/Temple0"), Press(TempleBox), {.await = Await::Delay},
                      {.bubble = GuideTempleServe, .control = "TempleSelector/Select"},
                      {.await = Await::Tap, .dialogue = GuideTempleDone, .reports = true}}}},

        {Resurrection, {
            .steps = {Say(GuideRebirthIntro), Explain("StageUI/Rebirth", GuideRebirthButton), Press("StageUI/Rebirth"),
                      Say(GuideRebirthBonus), Press("Rebirth/Bonus")}}},
        {ResurrectionB, {
            .steps = {Say(GuideSkillsIntro), Press("StageUI/Contents"), Say(GuideSkillsMenu), Press("Contents/Skill"),
                      Say(GuideSkillsBuy), Press("Resurrection/List/0/Purchase"), Say(GuideSkillsTab),
                      Press("Resurrection/Tab1"), Say(GuideSkillsPremium), Give},
            .ending = Ending::ClearsPopups, .reward = Gold(10e9), .next = Achieve}},
        {Achieve, {
            .prerequisites = {ResurrectionB},
            .steps = {Say(GuideFeatsIntro), Press("StageUI/Achieve"), Say(GuideFeatsTabs), Press("Achieve/Tab2"),
                      Press("Achieve/List/2/Claim")},
            .ending = Ending::ClearsPopups, .next = GachaC}},
        {GachaC, {
            .prerequisites = {Achieve, ResurrectionB},
            .steps = {Say(GuideBigSummon), Press(StoreButton), Press("Store/Offers/1/Buy")}}},

        {Dungeon, {
            .steps = {Say(GuideDungeonIntro), Press(ChallengeButton), Say(GuideDungeonMenu), Press("Challenge/Dungeon"),
                      Say(GuideDungeonList), Press("DungeonContent/List/0/Enter"),
                      Press("DungeonDifficulty/List/0/Enter")},
            .ending = Ending::ClearsPopups}},
        {Raid, {
            .steps = {Say(GuideRaidIntro), Press(ChallengeButton), Say(GuideRaidMenu), Press("Challenge/Raid"),
                      Say(GuideRaidList), Press("RaidContent/List/0/Enter"), Press("RaidDifficulty/List/0/Enter")},
            .ending = Ending::ClearsPopups}},
        {Tower, {
            .steps = {Say(GuideTowerIntro), Press(ChallengeButton), Say(GuideTowerMenu), Press("Challenge/Tower"),
                      Say(GuideTowerParty), Press("TowerInfo/Party"),
                      Press("HeroList/Slot0"), Press("HeroList/List/0/Change"),
                      Press("HeroList/Slot1"), Press("HeroList/List/1/Change"),
                      Press("HeroList/Slot2"), Press("HeroList/List/2/Change"),
                      Press("HeroList/Slot3"), Press("HeroList/List/3/Change"), saveParty,
                      Say(GuideTowerEnter), Press("TowerInfo/Lobby/Enter"), Press("TowerInfo/List/0/Enter")},
            .ending = Ending::ClearsPopups}},
        {Colosseum, {
            .steps = {Say(GuideArenaIntro), Press("BottomUI/Arena"), Say(GuideArenaLobby), Press("ColosseumInfo/Reward"),
                      Say(GuideArenaRewards), Press("ColosseumHelp/Tab1")}}},
    };
}
// clang-format on

}  // namespace

// Sums presses, not steps: Fairy has six steps, one of them with 20 presses, so its length is 25.
int ScriptPlan::Length() const
{
    int length = 0;
    for (const Step& step : steps)
        length += step.presses;
    return length;
}

// Takes the presses of each step off the count until the rest falls inside one. For Fairy, count
// 10 loses 1 three times and lands in the fourth step with 7 of its 20 presses made; count 23
// gives the step after that. The count has to be below Length(), or the walk would pass the last
// step.
std::pair<const Step&, int> ScriptPlan::StepAt(int count) const
{
    auto step = steps.begin();
    for (; count >= step->presses; ++step)
        count -= step->presses;
    return {*step, count};
}

// The table is built on the first call and never changes, so references to plans and their steps
// stay valid while a script plays. A script without an entry makes at() throw.
const ScriptPlan& PlanOf(Script script)
{
    static const std::map<Script, ScriptPlan> plans = MakePlans();
    return plans.at(script);
}

}  // namespace game
