#pragma once

#include "engine/base/ContentError.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The widgets of one layout file, or of one <part> in it, such as a row of a list. It finds them by name
// and connects them to their owner's handlers. docs/interface.md describes the files.
class Layout : public Widget {
public:
    // A handler that the file names, waiting for its owner.
    struct Binding {
        std::string handler;
        int argument = 0;
        const SourceLine* where = nullptr;
        std::function<void(Callback)> attach;
    };

    // Builds Layouts/<name>.xml as a new child of `parent`. Below a widget it is part of that widget;
    // anywhere else it is a screen of the canvas, wherever its parent stands in space. Throws ContentError.
    static Layout& Load(const std::string& name, Node& parent);

    // Binds the handlers that it names, but not those of its parts, to `owner`, which must have them all.
    void Connect(Component& owner);

    // The one widget, tween, part or Node whose path ends in `path`, which may leave out names between.
    // A Label may be a control's caption.
    // Throws ContentError if there is none, or several of which none is nearer than the others.
    template <class T = Widget>
    Handle<T> Get(std::string_view path) const
    {
        return Extract<T>(Require(path, &Holds<T>));
    }

    // The numbered group "Tab0", "Tab1" and so on for "Tab", or for a path such as "Slot#/Icon".
    template <class T = Widget>
    std::vector<Handle<T>> GetAll(std::string_view path) const
    {
        std::vector<Handle<T>> all;
        for (Node* node : RequireAll(path, &Holds<T>))
            all.push_back(Extract<T>(*node));
        return all;
    }

    // Those with the given names, in that order.
    template <class T = Widget>
    std::vector<Handle<T>> GetEach(std::initializer_list<std::string_view> paths) const
    {
        std::vector<Handle<T>> all;
        for (const std::string_view path : paths)
            all.push_back(Get<T>(path));
        return all;
    }

    // Puts a screen before all others of its depth.
    void BringToFront();

    // For the builder
    explicit Layout(const SourceLine& where) : m_Where(where) {}
    void AddBinding(Binding binding) { m_Bindings.push_back(std::move(binding)); }

private:
    using Filter = bool (*)(Node&);

    template <class T>
    static T* Extract(Node& node)
    {
        if constexpr (std::same_as<T, Node>)
            return &node;
        else if (T* component = node.Get<T>())
            return component;
        else
            return dynamic_cast<T*>(FindCaption(node));
    }

    template <class T>
    static bool Holds(Node& node)
    {
        return Extract<T>(node);
    }

    static Component* FindCaption(Node& node);
    Node* Find(std::string_view path, Filter filter) const;
    Node& Require(std::string_view path, Filter filter) const;
    std::vector<Node*> RequireAll(std::string_view path, Filter filter) const;

    const SourceLine& m_Where;
    std::vector<Binding> m_Bindings;
};

}  // namespace engine::ui
