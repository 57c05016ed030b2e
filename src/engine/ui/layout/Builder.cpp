/*
 * Turns a tree of expanded elements into nodes with widgets. BuildLayout makes the root, and Fill
 * then works down the tree: it configures a widget, places it in its parent's child area,
 * registers its handlers, builds its children and finally tells it that they are complete.
 * Handlers are not called or looked up here; they are left as bindings with the nearest enclosing
 * Layout, each with a function that attaches the callback.
 */
#include "engine/ui/layout/Builder.h"

#include "engine/base/XmlElement.h"
#include "engine/scene/ComponentReader.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

using WidgetMaker = Widget& (*)(Node&);

template <class T>
Widget& Make(Node& node)
{
    return node.Add<T>();
}

constexpr std::pair<std::string_view, WidgetMaker> Makers[] = {
    {"group", Make<Widget>},     {"label", Make<Label>},        {"sprite", Make<Sprite>}, {"texture", Make<Texture>},
    {"view", Make<View>},        {"button", Make<Button>},      {"bar", Make<Bar>},       {"slider", Make<Slider>},
    {"input", Make<TextInput>},  {"dropdown", Make<PopupList>}, {"grid", Make<Grid>},     {"table", Make<Table>},
    {"scroll", Make<ScrollView>}};

constexpr std::pair<std::string_view, Trigger> Triggers[] = {
    {"onClick", Trigger::Click},  {"onPress", Trigger::Press}, {"onRelease", Trigger::Release},
    {"onHold", Trigger::Hold},    {"onDrag", Trigger::Drag},   {"onChange", Trigger::Change},
    {"onSubmit", Trigger::Submit}};

// What a layout says about a widget's place along one axis.
struct Span {
    std::optional<float> fromLow;
    std::optional<float> fromHigh;
    float size = 0;
    std::optional<float> pivot;
    // Used only if the axis has neither a size, nor a pivot, nor an edge to hold on to.
    float unsizedPivot = 0.5f;
};

std::optional<float> ReadEdge(const AttributeList& attributes, std::string_view name, float inset)
{
    // An edge's own attribute beats `inset`. With neither, the widget is not tied to that edge,
    // which differs from being tied at distance 0.
    if (attributes.Has(name))
        return attributes.Number(name);
    return attributes.Has("inset") ? std::optional(inset) : std::nullopt;
}

std::array<Span, 2> ReadSpans(const AttributeList& attributes, Vec2 naturalSize)
{
    const Insets inset = attributes.Edges("inset");
    std::array<Span, 2> spans{{{ReadEdge(attributes, "left", inset.left), ReadEdge(attributes, "right", inset.right),
                                attributes.Number("w", naturalSize.x)},
                               {ReadEdge(attributes, "bottom", inset.bottom), ReadEdge(attributes, "top", inset.top),
                                attributes.Number("h", naturalSize.y)}}};
    if (attributes.Has("pivot")) {
        // Side yields -1, 0 or 1, which becomes a pivot of 0, 0.5 or 1.
        const Vec2 pivot = (attributes.Side("pivot") + 1.f) / 2.f;
        spans[0].pivot = pivot.x;
        spans[1].pivot = pivot.y;
    }
    spans[0].unsizedPivot = (attributes.Side("align").x + 1) / 2;
    // Text that wraps gets taller with each line, so it keeps its top in place and grows
    // downwards.
    if (attributes.Flag("wrap"))
        spans[1].unsizedPivot = 1;
    return spans;
}

// A widget that takes its size from its content grows away from the edge that it is tied to.
float PivotOf(const Span& span)
{
    if (span.pivot || span.size != 0)
        return span.pivot.value_or(0.5f);
    if (span.fromLow || span.fromHigh)
        return span.fromLow ? 0 : 1;
    return span.unsizedPivot;
}

// On an area from 0 to 200, left 10 and right 30 give a size of 160 and, with the pivot at 0.5, a
// position of 90. Right 30 alone with a width of 50 gives 200 - 30 - 25 = 145. With no edge the
// pivot goes to the centre of the area.
void Place(Widget& widget, const AttributeList& attributes, const Rect& area)
{
    auto spans = ReadSpans(attributes, widget.GetNaturalSize(area.Size()));
    Vec2 size(0);
    Vec2 pivot(0);
    Vec2 position = area.Centre();
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        Span& span = spans[axis];
        // Two edges overrule the given size. This has to come before PivotOf, which treats a size
        // of 0 as unsized.
        if (span.fromLow && span.fromHigh)
            span.size = area.Size()[axis] - *span.fromLow - *span.fromHigh;
        size[axis] = span.size;
        pivot[axis] = PivotOf(span);
        if (span.fromLow)
            position[axis] = area.min[axis] + *span.fromLow + pivot[axis] * span.size;
        else if (span.fromHigh)
            position[axis] = area.max[axis] - *span.fromHigh - (1 - pivot[axis]) * span.size;
    }
    widget.SetSize(size);
    widget.SetPivot(pivot);
    // `x` and `y` shift the result, whichever way the place was found.
    widget.SetPosition(position + Vec2(attributes.Number("x"), attributes.Number("y")));
}

std::string NameOf(const Element& element)
{
    const AttributeList& attributes = element.attributes;
    if (attributes.Has("name") || !attributes.Has("onClick"))
        return std::string(attributes.Text("name"));
    const std::string_view handler = attributes.Text("onClick");
    // Without a name, "Menu_Open" with the argument 2 is called "Open2". If there is no
    // underscore, npos + 1 wraps to 0 and the whole handler name is kept.
    return std::string(handler.substr(handler.find('_') + 1)).append(attributes.Text("arg"));
}

void AskForHandler(Layout& layout, const AttributeList& attributes, std::string_view event,
                   std::function<void(Callback)> attach)
{
    // The binding keeps the line where the handler was written. A missing `arg` arrives as 0.
    if (const Attribute* handler = attributes.Find(event))
        layout.AddBinding(
            {handler->value, static_cast<int>(attributes.Number("arg")), handler->where, std::move(attach)});
}

void BuildTween(const Element& element, Node& target, Layout& layout)
{
    // The tween sits on a child node of its own, so it can be named and one widget can have
    // several.
    auto& tween = target.AddChild(NameOf(element)).Add<Tween>();
    tween.Configure(element.attributes);
    AskForHandler(layout, element.attributes, "onFinished",
                  tween.Guarded([&tween](const Callback& call) { tween.OnFinished(call); }));
}

Widget& AddWidget(const Element& element, Node& node)
{
    const auto* maker = std::ranges::find(Makers, element.kind, &std::pair<std::string_view, WidgetMaker>::first);
    // A kind that is not in the table becomes a nested Layout.
    return maker == std::end(Makers) ? node.Add<Layout>(*element.where) : maker->second(node);
}

void Fill(Widget& widget, const Element& element, const Rect& area, Layout& outer)
{
    // A nested Layout collects the bindings of itself and of everything below it; the outer one
    // does not see them.
    auto* own = dynamic_cast<Layout*>(&widget);
    Layout& layout = own ? *own : outer;
    widget.Configure(element.attributes);
    Place(widget, element.attributes, area);
    for (const auto& entry : Triggers) {
        if (element.attributes.Has(entry.first)) {
            AskForHandler(
                layout, element.attributes, entry.first,
                widget.Guarded([&widget, trigger = entry.second](const Callback& call) { widget.On(trigger, call); }));
        }
    }

    const Rect childArea = element.children.empty() ? Rect{} : widget.GetChildArea();
    for (const Element& child : element.children) {
        // Tweens and animators are not widgets: they work on this widget's node and take no place
        // in its child area.
        if (child.kind == "tween") {
            BuildTween(child, widget.GetNode(), layout);
        } else if (child.kind == "animator") {
            ReadAnimator(XmlElement(*child.file, child.xml))(widget.GetNode());
        } else {
            Node& node = widget.GetNode().AddChild(NameOf(child));
            node.SetActive(child.attributes.Flag("active", true));
            Fill(AddWidget(child, node), child, childArea, layout);
        }
    }
    widget.OnChildrenBuilt();
}

}  // namespace

Layout& BuildLayout(const Element& root, Node& parent)
{
    Node& node = parent.AddChild(NameOf(root));
    // Switched off before the first widget is added, so the whole tree is built under an inactive
    // root.
    node.SetActive(false);
    auto& layout = node.Add<Layout>(*root.where);
    const Widget* host = layout.GetParent();
    // Without a widget above it, the root is laid out on a canvas of the design size centred on
    // the origin.
    Fill(layout, root, host ? host->GetChildArea() : Rect::Around(Vec2(0), Canvas::DesignSize), layout);
    return layout;
}

}  // namespace engine::ui
