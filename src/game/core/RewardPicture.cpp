#include "game/core/RewardPicture.h"

#include "game/core/ItemId.h"
#include "game/core/ResourceMgr.h"
#include "game/core/text/Numbers.h"
#include "game/core/text/Texts.h"

namespace game {

RewardPicture PictureOf(const Reward& reward)
{
    constexpr int DurationUnits = 2;
    const std::string plain = Format("{0}", reward.count);

    switch (reward.type) {
    case RewardType::Item:
        return {.sprite = Format("Item{0}", reward.id),
                .amount = reward.id == ItemId::Gold ? GetDoubleString(reward.count) : plain};
    case RewardType::Hero: return {.portrait = ResourceMgr::GetTexture("face", reward.id), .amount = plain};
    case RewardType::Artifact: return {.sprite = Format("Artifact{0}", reward.id), .amount = plain};
    case RewardType::BattleSpeed:
        return {.sprite = Format("Speed{0}", reward.id), .amount = GetDateTime(reward.count, DurationUnits)};
    case RewardType::RewardBox: return {.sprite = "TreasureChest_01", .amount = plain};
    case RewardType::Experience: return {.sprite = "Icon_EXP", .amount = plain};
    // No reward has an empty picture. So has a kind with none of its own, rather than the last reward's beside a
    // message that is not about it.
    default: return {};
    }
}

}  // namespace game
