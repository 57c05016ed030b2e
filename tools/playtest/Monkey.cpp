/*
 * Each Act waits for something to tap, draws one deed by weight, carries it out through the finger
 * or by letting frames pass, and then checks the item balances. A game that quits along the way is
 * launched again, so the next Act finds it running. The choices all draw on the rig's one Random,
 * so a draw added or dropped here shifts the later ones of the same seed.
 */
#include "playtest/Monkey.h"

#include "engine/runtime/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <fmt/core.h>

#include <array>

namespace playtest {

using namespace game;

namespace {

enum class Deed { TapControl, TapAnywhere, Drag, Wheel, Type, Back, Wait };

// The shares add up to 100, the span that ChooseDeed rolls over.
constexpr std::array<std::pair<Deed, int>, 7> Percentages{{
    {Deed::TapControl, 70},
    {Deed::TapAnywhere, 6},
    {Deed::Drag, 6},
    {Deed::Wheel, 2},
    {Deed::Type, 2},
    {Deed::Back, 8},
    {Deed::Wait, 6},
}};
constexpr std::array Typings{"a", "Wanderer", "名字", "{0}[FF0000]", "0123456789ABCDEF", " ", "\"'\\,"};
constexpr double StuckSeconds = 180;
constexpr float LongestWaitSeconds = 5;
constexpr float MostNotches = 10;

Deed ChooseDeed(Random& random)
{
    // The shares are taken off the roll until it falls below zero: 75 less 70 leaves 5, and 5 less
    // 6 is negative, so 75 means TapAnywhere.
    int roll = random.Range(0, 100);
    for (const auto& [deed, percent] : Percentages) {
        roll -= percent;
        if (roll < 0)
            return deed;
    }
    return Deed::Wait;
}

std::vector<Vec2> ControlsInReach()
{
    std::vector<Vec2> points;
    for (const ui::Sighting& sighting : ui::ListWidgets()) {
        if (sighting.isControl && sighting.tapPoint)
            points.push_back(*sighting.tapPoint);
    }
    return points;
}

void CheckBalances()
{
    if (!Player().GetCheckTime())
        return;
    for (int item = 0; item < Tables().GetItemCnt(); ++item) {
        // Written as a negated >= so that a NaN, which compares false, would fail too.
        if (!(Player().GetResourceDivision(item) >= 0))
            throw Failure(fmt::format("the balance of item {} is {}", item, Player().GetResourceDivision(item)));
    }
}

}  // namespace

void Monkey::Act()
{
    Random& random = m_Rig.GetRandom();
    // Looked for even when the deed will not use it, since this wait is what notices a stuck
    // scene. After a quit the point may be a mere zero, so the quit is dealt with before any deed.
    const Vec2 control = AnyControl();
    if (m_Rig.HasQuit())
        return m_Rig.Launch();

    switch (ChooseDeed(random)) {
    case Deed::TapControl: m_Finger.TapAt(control); break;
    case Deed::TapAnywhere: m_Finger.TapAt(AnyPoint()); break;
    case Deed::Drag: m_Finger.DragFrom(control, AnyPoint()); break;
    case Deed::Wheel: m_Finger.Wheel(control, random.Range(-MostNotches, MostNotches)); break;
    case Deed::Type: m_Finger.Type(random.Pick(Typings)); break;
    case Deed::Back: m_Finger.Press(InputEvent::Kind::Back); break;
    case Deed::Wait: m_Rig.Run(random.Range(0.0f, LongestWaitSeconds)); break;
    }
    CheckBalances();
    if (m_Rig.HasQuit())
        m_Rig.Launch();
}

Vec2 Monkey::AnyControl()
{
    std::vector<Vec2> points;
    const auto offersSomething = [&] {
        points = ControlsInReach();
        // A quit must end the wait as well, or RunUntil would go on to RunFrames, which throws
        // once the game has quit.
        return !points.empty() || m_Rig.HasQuit();
    };
    if (!m_Rig.RunUntil(offersSomething, StuckSeconds))
        throw Failure(fmt::format("the {} scene is stuck: nothing takes a tap", Scenes().ActiveName()));
    return points.empty() ? Vec2(0) : m_Rig.GetRandom().Pick(points);
}

Vec2 Monkey::AnyPoint()
{
    Random& random = m_Rig.GetRandom();
    return ui::Canvas::Current().GetScreen().At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)});
}

}  // namespace playtest
