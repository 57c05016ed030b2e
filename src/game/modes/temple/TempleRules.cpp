/*
 * Decides whether a temple can take a donation and carries one out. JudgeDonation gives the
 * verdict without changing anything, and Donate pays, adds the favour and grants the prizes. Both
 * work from the temple's current grade, which picks the row for cost and condition.
 */
#include "game/modes/temple/TempleRules.h"

#include "game/core/ItemId.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {
namespace {

// Indexed by temple; the length also serves as the number of temples.
constexpr std::array Champions{29, 18, 19, 42};
// The awakening from which a hero counts towards a donation's condition.
constexpr int WorthyAwakening = 2;

bool IsAtTop(int temple)
{
    return Player().GetTempleGrade(temple) >= TempleMaxGrade;
}

}  // namespace

Reward TempleHero(int temple)
{
    return {RewardType::Hero, Champions.at(temple), 1};
}

bool AreAllTemplesAtTop()
{
    for (int temple = 0; temple < std::ssize(Champions); ++temple) {
        if (!IsAtTop(temple))
            return false;
    }
    return true;
}

// The top grade is ruled out first, so the tables are not asked for a step beyond it. Missing
// offerings are reported ahead of missing heroes.
DonationVerdict JudgeDonation(int temple)
{
    if (IsAtTop(temple))
        return DonationVerdict::AtTop;
    const int grade = Player().GetTempleGrade(temple);
    if (Player().GetResource(ItemId::Offering) < Tables().GetTempleStep(temple, grade))
        return DonationVerdict::LacksOfferings;
    if (Player().HeroAwakenCnt(WorthyAwakening) < Tables().GetTempleCondition(temple, grade))
        return DonationVerdict::LacksHeroes;
    return DonationVerdict::Allowed;
}

// Ask JudgeDonation first, as the condition on heroes is not tested here.
bool Donate(int temple)
{
    const int grade = Player().GetTempleGrade(temple);
    if (IsAtTop(temple) || !Player().UseResource(ItemId::Offering, Tables().GetTempleStep(temple, grade)))
        return false;

    Player().AddResource(Tables().GetTempleResource(temple), Tables().GetTempleDonation(temple, grade));
    Player().SetTempleCool();
    // Granted here and not by the story that follows, which the player may never see to its end.
    if (IsAtTop(temple))
        Player().GrantReward(TempleHero(temple), HeroLog::Temple);
    // A temple at the top was turned away on entry, so this holds just for the donation that lifts
    // the last one, and the artifact is granted once.
    if (AreAllTemplesAtTop())
        Player().GrantReward(TempleArtifact, HeroLog::Temple);
    return true;
}

}  // namespace game
