/*
 * Finds widgets by name and turns gestures into input events, running the game for some frames
 * after each. The widget gestures go through Reach, which demands one tappable match, and then
 * work on canvas points. Touch and Wheel convert those points to pixels, and Send is the one place
 * where events enter the input queue.
 */
#include "playtest/Finger.h"

#include "engine/ui/Canvas.h"

#include <fmt/core.h>

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr int PressFrames = 2;
constexpr int AfterFrames = 4;  // enough for a request and its reply
constexpr int DragSteps = 10;
constexpr int RestFrames = 10;  // before the finger lifts from a drag, so that it is no fling

// Of several that are visible, a player would mean the one that is in reach.
std::vector<ui::Sighting> Candidates(std::string_view widget)
{
    std::vector<ui::Sighting> all = ui::FindWidgets(widget);
    std::vector<ui::Sighting> inReach = all;
    std::erase_if(inReach, [](const ui::Sighting& sighting) { return !sighting.tapPoint; });
    // If nothing is in reach, the covered ones are returned, so Look can still describe them and
    // Reach can say that the widget is covered. With one open and one covered match, only the open
    // one counts.
    return inReach.empty() ? all : inReach;
}

}  // namespace

bool Finger::Sees(std::string_view widget)
{
    return !ui::FindWidgets(widget).empty();
}

// Asks for the same as TryTap does: a single candidate with a tap point. Two open matches are
// ambiguous, so the answer is no.
bool Finger::CanTap(std::string_view widget)
{
    const auto found = Candidates(widget);
    return found.size() == 1 && found.front().tapPoint;
}

ui::Sighting Finger::Look(std::string_view widget)
{
    const auto found = Candidates(widget);
    if (found.empty())
        throw Failure(fmt::format("{} is not on the screen", widget));
    if (found.size() > 1)
        throw Failure(fmt::format("{} could be {} or {}", widget, found[0].path, found[1].path));
    return found.front();
}

Vec2 Finger::Reach(std::string_view widget)
{
    const ui::Sighting sighting = Look(widget);
    if (!sighting.tapPoint)
        throw Failure(fmt::format("{} is covered, or takes no taps", sighting.path));
    return *sighting.tapPoint;
}

void Finger::Tap(std::string_view widget)
{
    TapAt(Reach(widget));
}

void Finger::Drag(std::string_view widget, Vec2 distance)
{
    DragFrom(Reach(widget), distance);
}

void Finger::Hold(std::string_view widget, double seconds)
{
    const Vec2 point = Reach(widget);
    // The fraction of a frame is cut off. The finger goes up at the point found at the start, even
    // if the widget has moved since.
    Touch(Kind::FingerDown, point, static_cast<int>(seconds * Rig::FramesPerSecond));
    Touch(Kind::FingerUp, point, AfterFrames);
}

bool Finger::TryTap(std::string_view widget)
{
    // The search is made once and its point used directly, so no exception is needed for a widget
    // that cannot be tapped.
    const auto found = Candidates(widget);
    if (found.size() != 1 || !found.front().tapPoint)
        return false;
    TapAt(*found.front().tapPoint);
    return true;
}

void Finger::TapAt(Vec2 point)
{
    Touch(Kind::FingerDown, point, PressFrames);
    Touch(Kind::FingerUp, point, AfterFrames);
}

void Finger::DragFrom(Vec2 point, Vec2 distance)
{
    Touch(Kind::FingerDown, point, 1);
    // Each point is measured from the start, so rounding does not add up: a distance of 100 visits
    // 10, 20 and so on to 100. The cast avoids integer division, which would give 0 until the last
    // step.
    for (int step = 1; step <= DragSteps; ++step)
        Touch(Kind::FingerMove, point + distance * (static_cast<float>(step) / DragSteps),
              step < DragSteps ? 1 : RestFrames);
    Touch(Kind::FingerUp, point + distance, AfterFrames);
}

void Finger::Wheel(Vec2 point, float notches)
{
    Send({Kind::Wheel, ui::Canvas::Current().ToPixels(point), notches}, AfterFrames);
}

void Finger::Type(std::string text)
{
    Send({.kind = Kind::Text, .text = std::move(text)}, AfterFrames);
}

void Finger::Press(Kind key)
{
    Send({.kind = key}, AfterFrames);
}

// Once the game has quit, the moves and the lift that finish a gesture are dropped, but a new
// press is still sent.
void Finger::Send(InputEvent event, int frames)
{
    // The game may quit in the middle of a gesture.
    if (m_Rig.HasQuit() && event.kind != Kind::FingerDown)
        return;
    GetPlatform().input.Push(std::move(event));
    m_Rig.RunFrames(frames);
}

void Finger::Touch(Kind kind, Vec2 point, int frames)
{
    Send({kind, ui::Canvas::Current().ToPixels(point)}, frames);
}

}  // namespace playtest
