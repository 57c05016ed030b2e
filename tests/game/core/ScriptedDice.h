#pragma once

#include "engine/device/Random.h"
#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace game {

// What the game's next draw from its dice must come out as.
using Draw = std::function<bool(engine::Random&)>;

// An integer from 0 up to but not including `span`.
inline Draw Roll(int value, int span)
{
    return [=](engine::Random& dice) { return dice.Range(0, span) == value; };
}

// A fraction from 0 up to 1, in [low, high).
inline Draw Fraction(float low, float high)
{
    return [=](engine::Random& dice) {
        const float drawn = dice.Range(0.f, 1.f);
        return drawn >= low && drawn < high;
    };
}

// Seeds the game's own dice so that their next draws come out as given, in that order; what follows is left
// to chance. The seed is searched for, so the draws together may be as unlikely as one in some ten million.
inline void ScriptDice(std::initializer_list<Draw> draws)
{
    constexpr std::uint64_t Tries = 50'000'000;
    for (std::uint64_t seed = 1; seed < Tries; ++seed) {
        engine::Random probe(seed);
        if (std::ranges::all_of(draws, [&](const Draw& draw) { return draw(probe); })) {
            engine::Dice() = engine::Random(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed gives those draws";
}

}  // namespace game
