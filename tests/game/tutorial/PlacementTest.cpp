/*
 * Runs PlaceBeside over a table of targets, with one box size, gap, screen and order of sides, and
 * compares the side it picks and where the box ends up.
 */
#include "game/tutorial/overlay/Placement.h"

#include <gtest/gtest.h>

namespace game {

using engine::Vec2;
using engine::ui::Rect;

TEST(Placement, TakesTheFirstSideWithRoomAndStaysOnTheScreen)
{
    const Rect screen = Rect::Around({0, 0}, {1000, 600});
    const struct {
        Rect target;
        Side side;
        Vec2 centre;
    } cases[] = {
        {Rect::Around({0, 0}, {100, 40}), Side::Right, {160, 0}},
        {Rect::Around({440, 0}, {100, 40}), Side::Left, {280, 0}},
        {Rect::Around({-440, 280}, {100, 40}), Side::Right, {-280, 250}},  // slid down from the corner
        {Rect::Around({0, 100}, {900, 40}), Side::Below, {0, 20}},
        {screen, Side::Below, {0, -250}},  // no room anywhere
    };
    // The box is 200 by 100 and the gap 10, so in the first case the centre lies 50 + 10 + 100 =
    // 160 right of the target's.
    for (const auto& [target, side, centre] : cases) {
        const Placement placed = PlaceBeside(target, {200, 100}, 10, screen, {Side::Right, Side::Left, Side::Below});
        EXPECT_EQ(placed.side, side);
        EXPECT_EQ(placed.rect, Rect::Around(centre, {200, 100}));
    }
}

}  // namespace game
