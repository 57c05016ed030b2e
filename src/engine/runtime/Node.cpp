/*
 * Keeps the scene tree and the states that flow down it: activity, transforms and destruction. A
 * change of activity is first spread over the subtree, then told to the components. World matrices
 * are marked stale on a move and rebuilt on demand through the parents. Destroy switches a subtree
 * off, tells its components, empties the handles to it and passes ownership to the engine, which
 * frees it after the frame, so raw pointers held by running code stay valid until then.
 */
#include "engine/runtime/Node.h"

#include "engine/base/ContentError.h"
#include "engine/runtime/Engine.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

Node::~Node() = default;

void Node::Destroy()
{
    if (m_Doomed || !IsAlive())
        return;
    // Set before any hook runs, so an OnDisable or OnDestroy can neither destroy this node again
    // nor reactivate it.
    m_Doomed = true;
    SetActive(false);
    for (Component* component : AllComponents()) {
        // An earlier OnDestroy may have destroyed a node further down; its components have had
        // their call, and their memory still stands.
        if (component->IsAlive())
            component->OnDestroy();
    }
    Retire();
    if (m_Parent)
        Engine::Current().FreeAfterFrame(Detach());
}

void Node::DestroyChildren()
{
    // A copy, because each Destroy takes its node out of m_Children.
    std::vector<Node*> children;
    for (const auto& child : m_Children)
        children.push_back(child.get());
    // Youngest first: it may lean on its elders, but they not on it.
    std::for_each(children.rbegin(), children.rend(), [](Node* child) { child->Destroy(); });
}

Node& Node::AddChild(std::string name)
{
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(std::move(name)));
    child.m_Parent = this;
    child.m_Layer = m_Layer;
    child.m_ActiveInHierarchy = m_ActiveInHierarchy;
    return child;
}

bool Node::IsBelow(const Node& ancestor) const
{
    return m_Parent && (m_Parent == &ancestor || m_Parent->IsBelow(ancestor));
}

void Node::SetParent(Node& parent)
{
    if (!IsAlive())
        return;
    auto self = Detach();
    parent.m_Children.push_back(std::move(self));
    m_Parent = &parent;
    MarkMoved();
    RefreshActivity();
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = m_Parent->m_Children;
    // Of A B C D, moving A to 2 rotates the first three into B C A D, and moving D to 1 gives A D
    // B C.
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Node* Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    // For Rig/Camera this looks for Rig, and the rest is sought in it. Only the first child of
    // that name is tried.
    const auto child = std::ranges::find(m_Children, path.substr(0, slash), &Node::m_Name);
    if (child == m_Children.end())
        return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->Find(path.substr(slash + 1));
}

Node& Node::At(std::string_view path) const
{
    Node* node = Find(path);
    if (!node)
        throw ContentError({m_Name}, fmt::format("has no node \"{}\"", path));
    return *node;
}

Node* Node::Search(std::string_view name) const
{
    for (const auto& child : m_Children) {
        // Depth first: a match deep under the first child wins over a direct second child.
        if (Node* match = child->m_Name == name ? child.get() : child->Search(name))
            return match;
    }
    return nullptr;
}

void Node::SetActive(bool active)
{
    m_Active = active && !m_Doomed;
    RefreshActivity();
}

void Node::SetLayerRecursively(std::string_view layer)
{
    m_Layer = layer;
    for (const auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void Node::SetLocalPosition(Vec3 position)
{
    m_Position = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation)
{
    m_Rotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale)
{
    m_Scale = scale;
    MarkMoved();
}

const Mat4& Node::WorldMatrix() const
{
    // Asking the parent refreshes the nodes above too, so an up-to-date node never has a stale one
    // over it. MarkMoved relies on that when it stops early.
    if (m_Moved) {
        const Mat4 local = Compose(m_Position, m_Rotation, m_Scale);
        m_World = m_Parent ? m_Parent->WorldMatrix() * local : local;
        m_Moved = false;
    }
    return m_World;
}

Quat Node::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

void Node::SetPosition(Vec3 position)
{
    // Under an unturned, unscaled parent at x 10, world x 12 becomes local x 2.
    SetLocalPosition(m_Parent ? Vec3(glm::inverse(m_Parent->WorldMatrix()) * Vec4(position, 1)) : position);
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 target)
{
    // A target at the node's own position gives no direction, so the rotation stays as it is.
    if (target != Position())
        SetRotation(LookRotation(target - Position()));
}

void Node::Send(std::string_view handler, int argument)
{
    // The count is taken first and access is by index, since a handler may add components; those
    // added are not called.
    for (size_t index = 0, count = m_Components.size(); index < count; ++index)
        m_Components[index]->RunHandler(handler, argument);
}

void Node::Attach(std::unique_ptr<Component> component, Component::Hooks hooks)
{
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Node = this;
    added.m_Hooks = hooks;
    added.Awake();
    // Awake may have disabled the component, in which case OnEnable does not come.
    added.RefreshRunning();
}

std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

std::vector<Component*> Node::AllComponents() const
{
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const
{
    for (const auto& component : m_Components)
        components.push_back(component.get());
    for (const auto& child : m_Children)
        child->CollectComponents(components);
}

// The whole tree changes before any component hears of it, since a component may change the tree again.
void Node::RefreshActivity()
{
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Each component works out its state afresh, so if an earlier hook has changed the tree back,
    // it hears nothing.
    for (Component* component : affected)
        component->RefreshRunning();
}

void Node::PropagateActivity(std::vector<Component*>& affected)
{
    const bool active = m_Active && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    if (active == m_ActiveInHierarchy)
        return;

    m_ActiveInHierarchy = active;
    for (const auto& component : m_Components) {
        affected.push_back(component.get());
        // Routines depend on the node's activity and not on the enabled flag, so those of a
        // disabled component are stopped here as well.
        if (!active)
            component->StopAllRoutines();
    }
    for (const auto& child : m_Children)
        child->PropagateActivity(affected);
}

// Below a node that is marked, all are marked.
void Node::MarkMoved()
{
    if (m_Moved)
        return;
    m_Moved = true;
    for (const auto& child : m_Children)
        child->MarkMoved();
}

void Node::Retire()
{
    MarkGone();
    for (const auto& component : m_Components)
        component->Retire();
    for (const auto& child : m_Children)
        child->Retire();
}

}  // namespace engine
