/*
 * Makes node trees from XML files in the package. Load reads a file once, through ReadNode and
 * ReadIncluded, into a Blueprint that the engine's shared map keeps; Build and Fill then make
 * nodes from it as often as asked. Instantiate adds a new child, while InstantiateInto fills a
 * node that is already there.
 */
#include "engine/scene/Prefab.h"

#include "engine/base/XmlElement.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Node.h"
#include "engine/scene/ComponentReader.h"

#include <map>

namespace engine {

namespace {

// A node as read from a file, from which copies are made without reading it again.
struct Blueprint {
    std::string name;
    std::string layer;  // empty for the parent's
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    bool active = true;
    std::vector<ComponentMaker> components;
    std::vector<Blueprint> children;
};

std::string FileOf(const std::string& path)
{
    return path + ".xml";
}

const Blueprint& Load(const std::string& path, int nesting);

Blueprint ReadIncluded(const XmlElement& element, int nesting)
{
    constexpr int DeepestNesting = 16;
    const std::string path = element.Text("prefab");
    if (!PrefabExists(path))
        element.Refuse(path + " is not in the package");
    // Load stores a prefab only once it is wholly read, so one that includes itself is never found
    // in the map, and this count is what ends the recursion. The count starts at 0, so the
    // eighteenth include inside another is refused.
    if (nesting > DeepestNesting)
        element.Refuse(path + " includes itself");
    // Returned as a copy, so the including node can change it without touching the stored
    // blueprint.
    return Load(path, nesting + 1);
}

Blueprint ReadNode(const XmlElement& element, int nesting)
{
    const bool includes = element.Name() == "include";
    element.Allow({"name", "layer", "position", "rotation", "scale", "active", includes ? "prefab" : "name"});
    Blueprint node = includes ? ReadIncluded(element, nesting) : Blueprint();
    // Called for its check alone; the layer itself is kept as text below.
    element.Choice("layer", {"Default", "Character", "InGame"});
    // For an include the fallbacks are the prefab's own values, so it replaces just what it
    // states. Its children and components are added after the prefab's.
    node.name = element.Text("name", node.name);
    node.layer = element.Text("layer", node.layer);
    node.position = element.Vector("position", node.position);
    node.rotation = element.Vector("rotation", node.rotation);
    node.scale = element.Vector("scale", node.scale);
    node.active = element.Flag("active", node.active);
    for (const XmlElement& child : element.Children()) {
        if (child.Name() == "node" || child.Name() == "include")
            node.children.push_back(ReadNode(child, nesting));
        else
            node.components.push_back(ReadComponent(child));
    }
    return node;
}

const Blueprint& Load(const std::string& path, int nesting)
{
    // A map never moves its entries, so references handed out earlier stay good while nested
    // prefabs are added.
    auto& loaded = Engine::Current().Shared<std::map<std::string, Blueprint>>();
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    const std::optional<std::string> text = GetPlatform().package.Read(FileOf(path));
    if (!text)
        throw ContentError({FileOf(path)}, "is not in the package");
    const XmlFile file(*text, FileOf(path));
    Blueprint root = ReadNode(XmlElement(file), nesting);
    // "effects/Spark" becomes "Spark"; without a slash, rfind gives npos, which plus 1 is 0, and
    // the whole path is the name.
    if (root.name.empty())
        root.name = path.substr(path.rfind('/') + 1);
    return loaded.emplace(path, std::move(root)).first->second;
}

Node& Build(const Blueprint& blueprint, Node& parent);

void Fill(const Blueprint& blueprint, Node& node)
{
    for (const ComponentMaker& make : blueprint.components)
        make(node);
    for (const Blueprint& child : blueprint.children)
        Build(child, node);
}

Node& Build(const Blueprint& blueprint, Node& parent)
{
    Node& node = parent.AddChild(blueprint.name);
    // Kept off while it is filled, so that its components and children are all there before it can
    // be switched on.
    node.SetActive(false);
    if (!blueprint.layer.empty())
        node.SetLayer(blueprint.layer);
    node.SetLocalPosition(blueprint.position);
    node.SetLocalRotation(FromEuler(blueprint.rotation));
    node.SetLocalScale(blueprint.scale);
    Fill(blueprint, node);
    node.SetActive(blueprint.active);
    return node;
}

}  // namespace

bool PrefabExists(const std::string& path)
{
    return GetPlatform().package.Contains(FileOf(path));
}

Node& Instantiate(const std::string& path, Node& parent)
{
    return Build(Load(path, 0), parent);
}

void InstantiateInto(const std::string& path, Node& node)
{
    // The root's name, layer, transform and active flag are not applied; the node keeps its own.
    Fill(Load(path, 0), node);
}

void CheckPrefab(const XmlElement& root)
{
    // The tree is read and dropped, though prefabs it includes are stored by Load.
    ReadNode(root, 0);
}

}  // namespace engine
