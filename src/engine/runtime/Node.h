#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An object of the scene: a name, a place in space under a parent, and the components that give it
// something to do. A node owns its children and its components.
class Node final : public Tracked {
public:
    static constexpr std::string_view DefaultLayer = "Default";

    explicit Node(std::string name) : m_Name(std::move(name)) {}
    ~Node();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // Handles to the node, and to all below it, read as empty at once; the memory stays until the frame ends.
    void Destroy();
    void DestroyChildren();

    // The tree

    Node& AddChild(std::string name);
    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    bool IsBelow(const Node& ancestor) const;

    // Becomes the last child of another node. The local transform is kept.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The descendant at a path of names such as "Rig/Camera", or null.
    Node* Find(std::string_view path) const;
    // The same for a descendant that must exist; throws ContentError if it does not.
    Node& At(std::string_view path) const;
    // The first descendant of that name at any depth, or null.
    Node* Search(std::string_view name) const;

    // Activity and layer

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // The name by which cameras choose what they see. A new child takes its parent's.
    const std::string& Layer() const { return m_Layer; }
    void SetLayer(std::string_view layer) { m_Layer = layer; }
    void SetLayerRecursively(std::string_view layer);

    // The transform

    Vec3 LocalPosition() const { return m_Position; }
    Quat LocalRotation() const { return m_Rotation; }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * AxisZ; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target);

    // Components

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        // A hook that T overrides has another type than the base's, or is out of reach.
        using Inherited = void (Component::*)();
        // clang-format off
        Attach(std::move(owned), {
            .start = !requires { requires std::same_as<decltype(&T::Start), Inherited>; },
            .fixedUpdate = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; },
            .update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; },
            .lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }});
// clang-format on
return component;
}  // namespace engine

// The first component of that kind on this node, or null.
template <class T>
T* Get() const
{
    for (const auto& component : m_Components) {
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

// The same, going on to the nodes above.
template <class T>
T* GetInParents() const
{
    T* match = Get<T>();
    return match || !m_Parent ? match : m_Parent->GetInParents<T>();
}

// The same, going on to the nodes below, active or not.
template <class T>
T* GetInChildren() const
{
    T* match = Get<T>();
    for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child)
        match = (*child)->GetInChildren<T>();
    return match;
}

// Every component of that kind on this node and below it.
template <class T>
std::vector<T*> GetAllInChildren() const
{
    std::vector<T*> matches;
    for (Component* component : AllComponents()) {
        if (auto* match = dynamic_cast<T*>(component))
            matches.push_back(match);
    }
    return matches;
}

// Runs the named handler of every component on this node that has one.
void Send(std::string_view handler, int argument = 0);

private:
void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
std::unique_ptr<Node> Detach();
std::vector<Component*> AllComponents() const;
void CollectComponents(std::vector<Component*>& components) const;
void RefreshActivity();
void PropagateActivity(std::vector<Component*>& affected);
void MarkMoved();
void Retire();

std::string m_Name;
std::string m_Layer{DefaultLayer};
Node* m_Parent = nullptr;
std::vector<std::unique_ptr<Node>> m_Children;
std::vector<std::unique_ptr<Component>> m_Components;

Vec3 m_Position{0};
Quat m_Rotation = NoRotation;
Vec3 m_Scale{1};
mutable Mat4 m_World{1};
mutable bool m_Moved = true;

bool m_Active = true;
bool m_ActiveInHierarchy = true;
bool m_Doomed = false;
}
;

}  // namespace engine
