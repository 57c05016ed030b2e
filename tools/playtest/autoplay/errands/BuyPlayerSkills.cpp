/*
 * Spends stones on player skills in two stages: a plan worked out in memory, then the taps that
 * carry it out. PlanPurchases buys one level at a time on paper, always where appeal divided by
 * price is highest, and changes nothing in the player's state. IsDue runs it to see whether a
 * single level would be bought, and Run runs it again for the number of levels in each row.
 */
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "playtest/autoplay/errands/Errands.h"

#include <algorithm>

namespace playtest {

using namespace game;

namespace {

constexpr int BulkLevels = 10;

// How much a player wants a level of such a skill, compared with one of attack.
double Appeal(AbilityType ability)
{
    using enum AbilityType;
    switch (ability) {
    case AddAttackRate: return 1;
    case AddHpRate: return 0.8;
    case AddResStoneRate:
    case RebirthStage: return 0.7;
    case AddDefenseRate:
    case AddGetCombatGoldRate:
    case AddCriticalRate:
    case AddCriticalAttackRate: return 0.4;
    default: return 0.2;
    }
}

int SkillAt(int row)
{
    return PlayerMgr::GetPlayerSkillIDX(Tables().GetPlayer_Skill(PlayerSkillTab::Normal, row));
}

// How many levels of each row the stones buy, if each goes where it is wanted most for its price.
std::vector<int> PlanPurchases()
{
    std::vector<int> levels(Tables().GetPlayer_SkillOrderCnt(PlayerSkillTab::Normal));
    // Adds the rise for levels already planned: at a price of 10 that rises by 5, the third level
    // costs 20.
    const auto price = [&](int row) {
        const int skill = SkillAt(row);
        return Player().GetPlayerSkillEnchantTotalPriceValue(skill) +
               levels[row] * Tables().GetPlayerSkillEnchantAddPriceValue(skill);
    };
    const auto worth = [&](int row) {
        const int skill = SkillAt(row);
        const bool isOffered =
            Tables().GetPlayerSkillRebirthCount(skill) <= Player().GetResurrection() &&
            Player().GetPlayerSkillEnchant(skill) + levels[row] < Tables().GetPlayerSkillMaxEnchant(skill);
        // Zero marks a row that is locked or full. Otherwise appeal 0.8 at price 10 gives 0.08 and
        // beats appeal 1 at price 20, which gives 0.05.
        return isOffered ? Appeal(Tables().GetPlayerSkillAbilityType(skill)) / price(row) : 0;
    };

    for (double stones = Player().GetResource(ItemId::Stone);;) {
        int best = 0;
        for (int row = 1; row < std::ssize(levels); ++row)
            best = worth(row) > worth(best) ? row : best;
        // The plan ends once the best row is too dear, even if a cheaper one could still be paid.
        stones -= price(best);
        if (stones < 0 || worth(best) == 0)
            return levels;
        ++levels[best];
    }
}

// Spends the stones on the normal tab of the player skills.
class PlayerSkills final : public Errand {
public:
    using Errand::Errand;

    bool IsDue() const override { return Player().GetResurrection() > 0 && std::ranges::max(PlanPurchases()) > 0; }

    void Run() override
    {
        if (!m_Hands.Tap({"StageUI/Contents", "Skill", "Tab0"}))
            return;
        const std::vector<int> plan = PlanPurchases();
        for (int row = 0; row < std::ssize(plan); ++row) {
            int left = plan[row];
            // A plan of 23 levels takes two bulk taps and three single ones. If a bulk tap fails,
            // the single taps take over what is left.
            while (left >= BulkLevels && m_Hands.TapRow(row, "Purchase10"))
                left -= BulkLevels;
            while (left > 0 && m_Hands.TapRow(row, "Purchase"))
                --left;
        }
    }
};

}  // namespace

std::unique_ptr<Errand> BuyPlayerSkills(Hands& hands, const Diary& diary)
{
    return std::make_unique<PlayerSkills>(hands, diary);
}

}  // namespace playtest
