/*
 * Turns wishes such as "tap this row" or "close what is in front" into taps with pauses between
 * them. The waits run the rig, so the game moves on during them and any widget found earlier may
 * have changed. While the guide's overlay is up the named taps are refused, and the caller learns
 * of it from the result.
 */
#include "playtest/autoplay/Hands.h"

#include "engine/base/Lists.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Guide.h"
#include "game/core/SystemMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace playtest {

using namespace game;

namespace {

constexpr double PatienceSeconds = 1;
constexpr double SceneMoveSeconds = 5;
constexpr double PauseAfterTapSeconds = 0.1;
constexpr double ScrollSeconds = 0.2;
constexpr int LongestScroll = 40;

// The names of the controls that close something. A question that nobody asked for is answered with no.
constexpr auto Closers = std::to_array<std::string_view>({"Cancel", "Close", "Countdown", "Skip", "Ok", "Backdrop"});
// A control of each of the bar's panels, which is in reach while that panel is the frontmost screen.
constexpr auto BarPanels = std::to_array<std::string_view>(
    {"Challenge/Window/Dungeon", "HeroAndFairy/Window/Album", "Equip/Window/List/0/Wear", "ColosseumInfo/Window/Rank"});

// Searches from the end, taking the widget listed last as the one in front. Only controls with a
// tap point count, so the caller may use tapPoint unchecked.
std::optional<ui::Sighting> FindFrontmost(const std::function<bool(const ui::Sighting&)>& matches)
{
    const std::vector<ui::Sighting> widgets = ui::ListWidgets();
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [&](const ui::Sighting& sighting) {
        return sighting.isControl && sighting.tapPoint && matches(sighting);
    });
    return found == widgets.rend() ? std::nullopt : std::optional(*found);
}

bool IsList(const ui::Sighting& sighting)
{
    return dynamic_cast<const ui::ScrollView*>(sighting.widget.Get()) != nullptr;
}

// Reads the row number that follows the list's path: "List/12/Wear" gives 12, which is earlier
// than row 20. The slash in the prefix keeps out lists whose names merely begin alike, and makes
// sure that there is a position to read from.
bool ShowsEarlierRows(const std::string& list, int row)
{
    return std::ranges::any_of(ui::ListWidgets(), [&](const ui::Sighting& sighting) {
        return sighting.path.starts_with(list + '/') && std::atoi(&sighting.path[list.size() + 1]) < row;
    });
}

}  // namespace

bool Hands::Tap(std::string_view widget)
{
    // An overlay ends the wait at once, and TapIfThere then refuses, so the caller does not sit
    // out its patience for a covered control.
    const auto isInReach = [&] { return Guide::Get().IsOverlayUp() || Finger::CanTap(widget); };
    return WaitUntil(isInReach, PatienceSeconds) && TapIfThere(widget);
}

bool Hands::Tap(std::initializer_list<std::string_view> widgets)
{
    // Stops at the first widget that fails; the taps made before it stand.
    return std::ranges::all_of(widgets, [this](std::string_view widget) { return Tap(widget); });
}

bool Hands::TapIfThere(std::string_view widget)
{
    if (Guide::Get().IsOverlayUp() || !m_Finger.TryTap(widget))
        return false;
    Wait(PauseAfterTapSeconds);
    return true;
}

bool Hands::TapRow(int row, std::string_view control)
{
    std::optional<ui::Sighting> list;
    // The condition also stores the list it finds, so after a successful wait the list is the one
    // from the last check.
    if (!WaitUntil([&] { return (list = FindFrontmost(IsList)).has_value(); }, PatienceSeconds))
        return false;

    const std::string widget = fmt::format("{}/{}{}{}", list->path, row, control.empty() ? "" : "/", control);
    // Gives up when the list itself goes out of reach, or after 40 turns, which is 8 seconds of
    // scrolling.
    for (int turn = 0; turn < LongestScroll && !Finger::CanTap(widget) && Finger::CanTap(list->path); ++turn) {
        // Earlier rows in the list mean the wanted one lies further down, so the wheel turns by
        // -1; otherwise it turns back by 1.
        m_Finger.Wheel(Finger::Reach(list->path), ShowsEarlierRows(list->path, row) ? -1 : 1);
        Wait(ScrollSeconds);
    }
    return TapIfThere(widget);
}

bool Hands::Confirm()
{
    return Tap("Confirm/Popup/Window/Ok");
}

bool Hands::CloseFront()
{
    const auto closer = FindFrontmost([](const ui::Sighting& sighting) {
        // An Ok closes only where there is neither a Cancel nor a Close to tap. Beside one of them
        // it is an answer of yes, and the search goes on to the next control behind it.
        const bool agrees = sighting.path.ends_with("/Ok") && (Finger::CanTap("Cancel") || Finger::CanTap("Close"));
        return !agrees && Contains(Closers, sighting.widget->GetNode().Name());
    });
    if (closer) {
        m_Finger.TapAt(*closer->tapPoint);
        Wait(PauseAfterTapSeconds);
        return true;
    }
    // The bar's panels have no close button: another of the bar's screens puts them away, and that one has.
    if (std::ranges::any_of(BarPanels, Finger::CanTap) && m_Finger.TryTap("BottomUI/Menu/Store")) {
        Wait(PauseAfterTapSeconds);
        return true;
    }
    // Nothing was tapped, which a caller may take as leave to go on with what it came for.
    return false;
}

void Hands::CloseMessage()
{
    TapIfThere("Message/Popup/Window/Ok");
}

bool Hands::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    return m_Rig.RunUntil(condition, seconds);
}

bool Hands::WaitForScene(std::string_view scene)
{
    return WaitUntil([&] { return SystemMgr::GetActiveScene() == scene; }, SceneMoveSeconds);
}

}  // namespace playtest
