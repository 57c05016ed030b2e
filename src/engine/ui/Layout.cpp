/*
 * Builds a layout into a tree of widgets, finds nodes in it by path, and ties its named handlers
 * to an owner. Every lookup goes through Find, where a Search walks the nodes below the layout and
 * ranks the matches by distance. Bindings wait in the layout until Connect hands them to the
 * owner.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/layout/Builder.h"
#include "engine/ui/layout/LayoutLibrary.h"

#include <fmt/core.h>

namespace engine::ui {

namespace {

// Looks below a layout for the nodes whose path ends in some names, and keeps the nearest.
struct Search {
    // One inside a part is further away than any outside, and one with names left out further still.
    static constexpr int PartDistance = 100;
    static constexpr int GapDistance = 10'000;

    std::vector<std::string_view> tail;
    bool (*filter)(Node&);
    std::vector<std::string_view> path;
    std::vector<Node*> nearest;
    int nearestDistance = 0;

    // Goes depth first, with `path` holding the names from the layout down to the current node. A
    // nameless node adds no name, but its children are still searched.
    void Below(const Node& parent, int distance)
    {
        for (const auto& node : parent.Children()) {
            const bool named = !node->Name().empty();
            if (named) {
                path.emplace_back(node->Name());
                Consider(*node, distance);
            }
            if (!node->Children().empty())
                Below(*node, distance + (node->Get<Layout>() ? PartDistance : 0) + named);
            if (named)
                path.pop_back();
        }
    }

    bool PassesAllNames() const
    {
        size_t passed = 0;
        for (const std::string_view name : path)
            passed += passed < tail.size() && name == tail[passed];
        return passed == tail.size();
    }

    void Consider(Node& node, int distance)
    {
        if (path.back() != tail.back() || !PassesAllNames() || !filter(node))
            return;
        // For "Slot/Icon", an Icon directly in a top-level Slot has distance 1, while
        // Slot/Frame/Icon comes to 2 + 10000. The comparison can't run off `path`, which
        // PassesAllNames has shown to be at least as long as `tail`.
        if (!std::equal(tail.rbegin(), tail.rend(), path.rbegin()))
            distance += GapDistance;
        if (nearest.empty() || distance < nearestDistance) {
            nearest.clear();
            nearestDistance = distance;
        }
        if (distance == nearestDistance)
            nearest.push_back(&node);
    }
};

}  // namespace

Layout& Layout::Load(const std::string& name, Node& parent)
{
    Canvas& canvas = Canvas::Current();
    const Element& root = canvas.GetLayouts().GetLayout(name);
    Layout& layout = BuildLayout(root, parent);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    if (!root.attributes.Has("name"))
        layout.GetNode().SetName(name.substr(name.rfind('/') + 1));
    layout.FollowEdges((canvas.GetScreen().Size() - Canvas::DesignSize) / 2.f);
    layout.BringToFront();
    layout.SetActive(root.attributes.Flag("active", true));
    return layout;
}

void Layout::Connect(Component& owner)
{
    // The exchange empties the list, so a second call attaches nothing twice. The lambda copies
    // the handler and argument because the bindings end with this loop.
    for (const Binding& binding : std::exchange(m_Bindings, {})) {
        if (!owner.HasHandler(binding.handler))
            throw ContentError(*binding.where, fmt::format("the owner has no handler '{}'", binding.handler));
        binding.attach(owner.Guarded(
            [&owner, handler = binding.handler, argument = binding.argument] { owner.RunHandler(handler, argument); }));
    }
}

void Layout::BringToFront()
{
    if (!GetParent())
        Canvas::Current().AddScreen(*this);
}

Component* Layout::FindCaption(Node& node)
{
    const auto* control = node.Get<Control>();
    return control ? &control->GetCaption() : nullptr;
}

Node* Layout::Find(std::string_view path, Filter filter) const
{
    Search search{Split(path, '/'), filter};
    search.Below(GetNode(), 0);
    // Only matches at the same smallest distance are left here, so a farther one is no conflict.
    if (search.nearest.size() > 1)
        throw ContentError(m_Where, fmt::format("'{}' names {} widgets", path, search.nearest.size()));
    return search.nearest.empty() ? nullptr : search.nearest.front();
}

Node& Layout::Require(std::string_view path, Filter filter) const
{
    if (Node* node = Find(path, filter))
        return *node;
    throw ContentError(m_Where, fmt::format("no widget '{}' of the kind asked for", path));
}

std::vector<Node*> Layout::RequireAll(std::string_view path, Filter filter) const
{
    // "Slot#/Icon" becomes Slot0/Icon, Slot1/Icon and so on. Without a '#' the number goes at the
    // end.
    const size_t mark = std::min(path.find('#'), path.size());
    const auto numbered = [&](size_t number) {
        return fmt::format("{}{}{}", path.substr(0, mark), number, path.substr(std::min(mark + 1, path.size())));
    };
    std::vector<Node*> nodes{&Require(numbered(0), filter)};
    // The count so far is the next number, so the group ends at the first gap: Tab0, Tab1 and Tab3
    // give two.
    while (Node* next = Find(numbered(nodes.size()), filter))
        nodes.push_back(next);
    return nodes;
}

}  // namespace engine::ui
