#include "backend/Dice.h"
#include "backend/endpoints/Endpoints.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

// A full draw ends with a sure hero, unless it is a draw for artifacts.
constexpr int FullDraw = 11;
constexpr int HeroesOnly = 2;
constexpr int ArtifactsOnly = 3;

const GachaPrize& Draw(Call& call, int kind)
{
    const auto found = call.content.gacha.find(kind);
    if (found == call.content.gacha.end())
        throw Refusal("P_ID is no kind of gacha");

    std::int64_t total = 0;
    for (const GachaPrize& prize : found->second)
        total += prize.weight;
    auto prize = found->second.begin();
    for (std::int64_t roll = call.dice.Roll(total); roll >= prize->weight; ++prize)
        roll -= prize->weight;
    return *prize;
}

}  // namespace

// The game grants the prizes itself, and posts them like any other gain.
void SelectGacha(Call& call)
{
    const int kind = call.fields.Read(Integer("P_ID")).Int();
    const int count = call.fields.Read(Integer("P_Count", 1, FullDraw)).Int();
    for (int draw = 1; draw <= count; ++draw) {
        const GachaPrize& prize = Draw(call, draw == FullDraw && kind != ArtifactsOnly ? HeroesOnly : kind);
        call.reply["Gacha"].push_back({{"G_Type", prize.type}, {"G_ID", prize.id}});
    }
}

}  // namespace backend
