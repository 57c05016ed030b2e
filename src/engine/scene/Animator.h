#pragma once

#include "engine/runtime/Node.h"

#include <map>
#include <set>

namespace engine {

// A state machine whose states move the nodes below its own along keyed tracks. Game code steers it
// with triggers and parameters, and it starts over whenever it is switched on.
class Animator : public Component {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    struct Track {
        enum class Property { Position, Rotation, Scale, Active };

        std::string node;  // a path from the animator's node; empty for that node itself
        Property property = Property::Position;
        std::vector<Key> keys;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        std::string next;
        std::vector<Track> tracks;
    };

    // Taken when its trigger is set or, if it has none, when its parameter has the value.
    struct Transition {
        std::string from;  // empty for any other state
        std::string to;
        std::string trigger;
        std::string parameter;
        int equals = 0;
    };

    struct Graph {
        std::vector<State> states;  // the first is the one to start in
        std::vector<Transition> transitions;
        std::map<std::string, int> parameters;
        bool realTime = false;
    };

    explicit Animator(std::shared_ptr<const Graph> graph);

    void OnEnable() override;
    void Start() override { Apply(m_Time); }
    void Update() override;

    // Enters a state at its beginning; without a name, the first one.
    void Play(std::string_view state = {});

    // A trigger stays set until a transition takes it.
    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void SetInteger(const std::string& name, int value) { m_Parameters[name] = value; }
    // A flag is a parameter that is 1 when set and 0 when not.
    void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }

    bool IsInState(std::string_view state) const { return m_State->name == state; }
    float FirstClipLength() const { return m_Graph->states.front().length; }

private:
    const Transition* TakeTransition();
    void Apply(float time);

    std::shared_ptr<const Graph> m_Graph;
    const State* m_State;
    float m_Time = 0;
    std::map<std::string, int> m_Parameters;
    std::set<std::string> m_Triggers;
    bool m_HasApplied = false;
};

}  // namespace engine
