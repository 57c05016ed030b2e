/*
 * Reports what can be seen and touched on the current canvas. Look builds a fresh Stack, picks
 * widgets with the caller's test, drops those wholly clipped and describes the others. Tap points
 * come from trying the stack's own hit test at sample points, so whatever lies in front counts as
 * cover.
 */
#include "engine/ui/Inspector.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/text/TextBlock.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Shares of a rectangle's width and height at which a finger is tried, the likeliest first.
constexpr float TapShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

// Tries up to 49 points, one row after another from the middle height, and returns the first whose
// hit is accepted.
template <class Accept>
std::optional<Vec2> FindPoint(const Stack& stack, const Rect& rect, Accept accept)
{
    for (const float y : TapShares) {
        for (const float x : TapShares) {
            const Vec2 point = rect.At({x, y});
            if (const Placed* hit = stack.Hit(point); hit && accept(*hit))
                return point;
        }
    }
    return std::nullopt;
}

bool Responds(const Widget& widget)
{
    const auto* button = dynamic_cast<const Button*>(&widget);
    return !button || button->IsInteractable();
}

std::optional<Vec2> FindTapPoint(const Stack& stack, const Widget& widget, const Rect& rect)
{
    if (!Responds(widget))
        return std::nullopt;
    // A widget that takes touches must itself be hit; if it is covered, the search ends here
    // unless it clips its children.
    if (widget.TakesTouches()) {
        const auto point = FindPoint(stack, rect, [&](const Placed& hit) { return hit.widget == &widget; });
        // A list is dragged by its rows as well.
        if (point || !widget.ClipsChildren())
            return point;
    }
    // Accepts a control above the widget in the node tree, such as the button round a label, or
    // one below it, such as a row in a list. A list also accepts rows that are not interactable,
    // since dragging them is enough.
    return FindPoint(stack, rect, [&](const Placed& hit) {
        const Node& reached = hit.widget->GetNode();
        const bool carriesIt = hit.widget != hit.scroll && widget.GetNode().IsBelow(reached);
        return hit.widget->IsControl() && (widget.ClipsChildren() || Responds(*hit.widget)) &&
               (carriesIt || reached.IsBelow(widget.GetNode()));
    });
}

const Label* LabelOf(const Widget& widget)
{
    const auto* control = dynamic_cast<const Control*>(&widget);
    return control ? &control->GetCaption() : dynamic_cast<const Label*>(&widget);
}

bool IsWorthListing(const Widget& widget)
{
    if (widget.IsControl())
        return true;
    const auto* control = dynamic_cast<const Control*>(widget.GetParent());
    const Label* label = LabelOf(widget);
    // A caption is left out because its control is listed with the same text.
    return label && !(control && &control->GetCaption() == &widget) && !label->GetText().empty();
}

template <class Select>
std::vector<Sighting> Look(Select select)
{
    const Stack stack(Canvas::Current());
    std::vector<Sighting> sightings;
    for (const Placed& placed : stack.All()) {
        Widget& widget = *placed.widget;
        if (!select(widget))
            continue;
        const Rect rect = placed.Visible(widget.GetRect());
        if (rect.IsEmpty())
            continue;

        const Label* label = LabelOf(widget);
        sightings.push_back({.widget = widget,
                             .path = widget.GetPath() + (widget.GetNode().Name().empty() ? "/(nameless)" : ""),
                             .rect = rect,
                             .text = label ? label->GetBlock().GetText().text : "",
                             .isControl = widget.IsControl(),
                             .overflows = label && label->GetBlock().Overflows(),
                             .tapPoint = FindTapPoint(stack, widget, rect)});
    }
    return sightings;
}

}  // namespace

std::vector<Sighting> ListWidgets()
{
    return Look(IsWorthListing);
}

std::vector<Sighting> FindWidgets(std::string_view tail)
{
    // The added slash makes whole names match: "Panel/Ok" finds "Shop/Panel/Ok" but not
    // "SidePanel/Ok".
    const std::string ending = '/' + std::string(tail);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole tail is the name.
    const std::string_view name = tail.substr(tail.rfind('/') + 1);
    auto sightings = Look([&](const Widget& widget) {
        return widget.GetNode().Name() == name && ('/' + widget.GetPath()).ends_with(ending);
    });
    // With "Stage/Ok" and "Popup/Stage/Ok" on the screen, the tail "Stage/Ok" keeps the first
    // alone.
    if (std::ranges::count(sightings, tail, &Sighting::path) > 0)
        std::erase_if(sightings, [&](const Sighting& sighting) { return sighting.path != tail; });
    return sightings;
}

}  // namespace engine::ui
