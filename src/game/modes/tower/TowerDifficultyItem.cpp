/*
 * Offers a starting floor worked out from the item's number, open once the player's best floor
 * reaches it.
 */
#include "game/modes/tower/TowerDifficultyItem.h"

#include "game/core/SceneName.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "text/challenges.h"
#include "text/common.h"

namespace game {

namespace {

constexpr int FloorsBetweenStarts = 20;

}  // namespace

TowerDifficultyItem::TowerDifficultyItem() : DifficultyItem(SceneName::Tower, Script::Tower) {}

void TowerDifficultyItem::SetScreen()
{
    // Relies on both groups of text ids being consecutive and in the items' order.
    Describe(GetText(Text::DifficultyEasy + GetNum()), GetText(Text::TowerStart0 + GetNum()));
}

// Number 0 starts at floor 0, number 1 at 20 and number 2 at 40. A best floor of 25 therefore
// opens the first two.
int TowerDifficultyItem::GetStartFloor() const
{
    return GetNum() * FloorsBetweenStarts;
}

bool TowerDifficultyItem::IsUnlocked() const
{
    return Player().GetAchievementValue(AchievementCategory::Permanent, AchievementType::BestFloor) >= GetStartFloor();
}

void TowerDifficultyItem::Choose()
{
    Player().SetFloor(GetStartFloor());
}

}  // namespace game
