/*
 * Keeps the script of the prologue as a constant table and hands out a view of it, which stays
 * valid for the whole run because the table is static.
 */
#include "game/tutorial/prologue/Story.h"

#include "text/prologue.h"

namespace game {

std::span<const Subtitle> GetStory()
{
    using enum Murmur;
    // clang-format off
    static constexpr Subtitle Lines[] = {
        // text                voice      delay  stays
        {Text::StoryRoad,       Calm,      0.8f,  4.8f},
        {Text::StorySun,        Bright,    0.2f,  4.6f},
        {Text::StoryKing,       Wondering, 1.1f,  4.8f},
        {Text::StoryLamps,      Gloomy,    0.2f,  4.8f},
        {Text::StoryWardens,    Calm,      1.1f,  4.0f},
        {Text::StoryGrumpy,     Gloomy,    0.2f,  4.6f},
        {Text::StoryNight,      Gloomy,    1.1f,  4.8f},
        {Text::StoryFairy,      Wondering, 0.2f,  4.8f},
        {Text::StoryTemples,    Bright,    1.1f,  4.5f},
        {Text::StorySandwiches, Eager,     0.2f,  4.1f},
        {Text::StoryMarch,      Eager,     1.1f,  5.0f},
        {Text::StoryMorning,    Rousing,   0.3f,  6.0f},
    };
    // clang-format on
    return Lines;
}

}  // namespace game
