#pragma once

// The numbers of the effects and sounds that heroes and skills share. Where there is one for each element,
// this is the number of the first.
namespace pack::tables {

namespace Spark {
constexpr int Element = 0;
constexpr int Heal = 7;
constexpr int Buff = 8;
constexpr int Blunt = 9;
}  // namespace Spark

namespace SkillEffect {
constexpr int Cast = 0;
constexpr int Release = 7;
constexpr int Heal = 14;
constexpr int Buff = 15;
constexpr int Count = 16;
}  // namespace SkillEffect

namespace Sound {
constexpr int Hit = 1;
constexpr int Blunt = 8;
constexpr int Arrow = 9;
constexpr int Heal = 10;
constexpr int Buff = 11;
constexpr int Cast = 12;
constexpr int Release = 13;
}  // namespace Sound

namespace Projectile {
constexpr int Arrow = 0;
constexpr int Orb = 1;
constexpr int Spit = 2;
}  // namespace Projectile

}  // namespace pack::tables
