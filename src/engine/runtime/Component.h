#pragma once

#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"

#include <sigc++/trackable.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

using Callback = std::function<void()>;

// A piece of behaviour on a node; Node::Add makes one. It is running while it is enabled and its node is
// active, and only then gets the frame's calls, and of those only the ones that its class overrides.
// A signal connected with sigc::mem_fun lets go of it when it is destroyed.
class Component : public Tracked, public sigc::trackable {
public:
    using Handler = std::function<void(int argument)>;

    virtual ~Component() = default;

    virtual void Awake() {}  // at once when added, running or not
    virtual void OnEnable() {}
    virtual void Start() {}  // once, before the first update, when everything made with it is awake
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}  // after the updates and the routines
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Node& GetNode() const { return *m_Node; }
    bool IsRunning() const { return m_Running; }
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

    // Runs the routine up to its first wait, after stopping the one that has the same name. A stopped
    // routine that is executing goes on until its next wait. Routines end when the node turns inactive,
    // and do not start while it is.
    void StartRoutine(std::string_view name, Routine routine);
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls after so many seconds of game time, in place of a waiting call that has the same name.
    // An inactive node's calls still come.
    void Invoke(std::string_view name, double seconds, Callback call);
    void CancelInvoke(std::string_view name);

    // Offers a handler to layouts and to Node::Send. A method may take an int or an enum, or nothing.
    void AddHandler(std::string name, Handler handler);
    template <class Self>
    void AddHandler(std::string name, void (Self::*method)())
    {
        AddHandler(std::move(name), [self = static_cast<Self*>(this), method](int) { (self->*method)(); });
    }
    template <class Self, class Argument>
    void AddHandler(std::string name, void (Self::*method)(Argument))
    {
        AddHandler(std::move(name), [self = static_cast<Self*>(this), method](int argument) {
            (self->*method)(static_cast<Argument>(argument));
        });
    }
    bool HasHandler(std::string_view name) const;
    void RunHandler(std::string_view name, int argument = 0);

    // A callback that can be handed to anyone: it does nothing once this component is gone.
    template <class Function>
    auto Guarded(Function function)
    {
        return [self = Handle<Component>(this), function = std::move(function)](const auto&... arguments) {
            if (self)
                function(arguments...);
        };
    }
    template <class Self, class... Arguments>
    auto Guarded(void (Self::*method)(Arguments...))
    {
        return Guarded(
            [self = static_cast<Self*>(this), method](Arguments... arguments) { (self->*method)(arguments...); });
    }

private:
    friend class Node;
    friend class UpdateLists;

    struct Hooks {
        bool start = false;
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };

    void RefreshRunning();
    void Retire();

    Node* m_Node = nullptr;
    Hooks m_Hooks;
    bool m_Enabled = true;
    bool m_Running = false;
    bool m_HasHadTasks = false;
    std::vector<std::pair<std::string, Handler>> m_Handlers;
};

}  // namespace engine
