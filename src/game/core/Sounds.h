#pragma once

#include <string_view>

namespace game {

namespace SoundGroup {
inline constexpr std::string_view Music = "BGM";
inline constexpr std::string_view Effects = "FX";
inline constexpr std::string_view Voice = "Voice";
}  // namespace SoundGroup

enum class Music { Title, Game, Temple };

// The effects that code plays by name. The tables name the others by number.
enum class Fx { Click = 0, Coins = 30, LevelUp, Reward, Donation, SummonBuildUp, SummonReveal, Victory, Defeat };

void PlaySound(Fx effect);

// A number below 0 plays nothing.
void PlayEffectSound(int number);
void PlayVoice(int number);

inline void PlayClick()
{
    PlaySound(Fx::Click);
}

}  // namespace game
