#pragma once

namespace game {

// The kind of a reward or product. The numbers are stored in the tables and in mails.
enum class RewardType {
    None = -1,
    Item,
    Hero,
    Artifact,
    BattleSpeed,
    RewardBox,  // one draw from the reward group of the same number
    Experience,
    Gacha,          // in store packages only
    AutoSkillTime,  // in store packages only
};

// Something that the player is given. What `id` names depends on the kind.
struct Reward {
    RewardType type = RewardType::None;
    int id = -1;
    double count = 0;

    bool operator==(const Reward&) const = default;
};

// The three columns in which most tables write a reward.
struct RewardColumns {
    RewardType type = RewardType::None;
    int id = -1;
    int count = 0;

    void Columns(auto& read) { read(type, id, count); }
    operator Reward() const { return {type, id, static_cast<double>(count)}; }
};

}  // namespace game
