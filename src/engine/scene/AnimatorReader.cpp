/*
 * Turns an animator's XML into a function that adds an Animator to a node. The XML is read and
 * checked once, into a graph that all animators made by that function share. The checks secure
 * what the Animator relies on without testing: a first state, keys in order of time in each track,
 * and a positive length for loops.
 */
#include "engine/base/XmlElement.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ComponentReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

namespace {

Animator::Track ReadTrack(const XmlElement& element)
{
    if (element.Name() != "track")
        element.Refuse("expected <track>");
    element.Allow({"node", "property"});
    // The choice is cast straight to the enum, so these names must stay in the order of the
    // enumerators of Property.
    Animator::Track track{.node = element.Text("node", ""),
                          .property = static_cast<Animator::Track::Property>(
                              element.Choice("property", {"position", "rotation", "scale", "active"}))};
    for (const XmlElement& key : element.Children("key")) {
        key.Allow({"time", "value"});
        track.keys.push_back({key.Number("time"), key.Vector("value", Vec3(0))});
    }
    // Equal times pass the check and make a jump: with keys at 0, 1, 1 and 2, the value at time 1
    // is that of the second key there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Animator::Key::time))
        element.Refuse("a track needs <key> elements, in the order of their times");
    return track;
}

// The name of a state of the same animator; empty if the attribute is absent.
std::string ReadStateName(const XmlElement& element, const char* attribute)
{
    std::string name = element.Text(attribute, "");
    // Looked up among the sibling elements, not in the graph, so a state may name one that is read
    // after it.
    if (!name.empty() && !element.Raw().parent().find_child_by_attribute("state", "name", name.c_str()))
        element.Refuse(fmt::format("there is no state \"{}\"", name));
    return name;
}

Animator::State ReadState(const XmlElement& element)
{
    element.Allow({"name", "length", "loop", "next"});
    Animator::State state{element.Text("name"), element.Number("length", 0), element.Flag("loop"),
                          ReadStateName(element, "next")};
    // The animator wraps the time with fmod, which gives no number for a length of 0.
    if (state.loops && state.length <= 0)
        element.Refuse("a state that loops needs a length");
    for (const XmlElement& child : element.Children())
        state.tracks.push_back(ReadTrack(child));
    return state;
}

Animator::Transition ReadTransition(const XmlElement& element)
{
    element.Allow({"from", "to", "trigger", "parameter", "equals"});
    // The two are equal when both are present or both are absent, so exactly one gets through.
    if (!element.Has("to") || element.Has("trigger") == element.Has("parameter"))
        element.Refuse("a transition needs 'to', and either 'trigger' or 'parameter'");
    // Without a value to compare, the parameter must be 1, which is what SetBool stores for true.
    return {ReadStateName(element, "from"), ReadStateName(element, "to"), element.Text("trigger", ""),
            element.Text("parameter", ""), static_cast<int>(element.Number("equals", 1))};
}

}  // namespace

ComponentMaker ReadAnimator(const XmlElement& element)
{
    element.Allow({"realTime"});
    const auto graph = std::make_shared<Animator::Graph>();
    graph->realTime = element.Flag("realTime");
    // The kinds of children may be mixed, but order counts within two of them: the first state is
    // the one to start in, and earlier transitions are tried first. A repeated parameter takes its
    // last value.
    for (const XmlElement& child : element.Children()) {
        if (child.Name() == "state")
            graph->states.push_back(ReadState(child));
        else if (child.Name() == "transition")
            graph->transitions.push_back(ReadTransition(child));
        else if (child.Name() == "parameter")
            graph->parameters[child.Text("name")] = static_cast<int>(child.Number("value"));
        else
            child.Refuse("expected <state>, <transition> or <parameter>");
    }
    if (graph->states.empty())
        element.Refuse("an animator needs a <state>");
    return [graph](Node& node) { node.Add<Animator>(graph); };
}

}  // namespace engine
