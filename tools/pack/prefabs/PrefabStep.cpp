/*
 * Gathers all templates, prefabs and scenes before it writes anything, so a template can be used
 * from any file, whatever the order of reading. Expand then copies each prefab into a fresh
 * document, putting a template's children wherever a `use` names it, while Substitute fills in the
 * arguments. Last, Check reads each written file back through the engine, and a failure is
 * reported against the source element.
 */
#include "pack/prefabs/PrefabStep.h"

#include "engine/runtime/HeadlessEngine.h"
#include "engine/scene/Prefab.h"
#include "pack/Context.h"
#include "pack/Element.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <map>
#include <sstream>

namespace pack {
namespace {

const std::vector<std::string> Folders = {"content/art/effects", "content/scenes"};

using Arguments = std::map<std::string, std::string>;
using Templates = std::map<std::string, Element>;

// The text with each $name replaced by its argument.
std::string Substitute(std::string text, const Arguments& arguments, const Element& element)
{
    // The search resumes at the start of the inserted argument, so no `$` is left in the result. A
    // name is letters only: with size given as 3, "$size2" becomes "32".
    for (size_t mark = text.find('$'); mark != std::string::npos; mark = text.find('$', mark)) {
        const auto name = text.begin() + static_cast<std::ptrdiff_t>(mark) + 1;
        const std::string word(name,
                               std::find_if_not(name, text.end(), [](unsigned char c) { return std::isalpha(c); }));
        if (!arguments.contains(word))
            element.Refuse(fmt::format("nothing is given for ${}", word));
        text.replace(mark, word.size() + 1, arguments.at(word));
    }
    return text;
}

Arguments AttributesOf(const Element& element, const Arguments& arguments)
{
    Arguments attributes;
    for (const pugi::xml_attribute attribute : element.Raw().attributes())
        attributes[attribute.name()] = Substitute(attribute.value(), arguments, element);
    return attributes;
}

void Expand(const Element& element, pugi::xml_node parent, const Templates& templates, const Arguments& arguments,
            int depth)
{
    // Depth grows with plain nesting as well as with each template used, so a template that leads
    // back to itself ends here.
    constexpr int Deepest = 64;
    if (depth > Deepest)
        element.Refuse("a template uses itself");

    Arguments attributes = AttributesOf(element, arguments);
    if (element.Name() != "use") {
        pugi::xml_node copy = parent.append_child(element.Raw().name());
        for (const auto& [name, value] : attributes)
            copy.append_attribute(name.c_str()) = value.c_str();
        for (const Element& child : element.Children())
            Expand(child, copy, templates, arguments, depth + 1);
        return;
    }

    const auto used = templates.find(attributes["template"]);
    if (used == templates.end())
        element.Refuse(fmt::format("there is no template \"{}\"", attributes["template"]));
    // A merge keeps the entries that are already there, so the template's own attributes are only
    // defaults: if it says size="1" and the `use` says size="2", $size is 2. They are read without
    // arguments, so a `$` in a default is refused.
    attributes.merge(AttributesOf(used->second, {}));
    // The template sees these attributes alone. A value from farther out has to be handed on, as
    // in size="$size".
    for (const Element& child : used->second.Children())
        Expand(child, parent, templates, attributes, depth + 1);
}

std::string WriteOut(const Element& prefab, const Templates& templates)
{
    pugi::xml_document document;
    // There are no arguments at the top, so a $name outside a template is refused.
    Expand(prefab, document, templates, {}, 0);
    document.document_element().remove_attribute("path");
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

void Check(const Element& prefab)
{
    const std::string path = prefab.Text("path") + ".xml";
    try {
        const engine::XmlFile file(engine::GetPlatform().package.Read(path).value(), path);
        engine::CheckPrefab(Element(file));
    } catch (const ContentError& error) {
        prefab.Refuse(error.what());
    }
}

void PackPrefabs(Context& context)
{
    // The elements kept below are handles into these documents. A list does not move its entries
    // as it grows, and it must outlive both collections.
    std::list<engine::XmlFile> files;
    for (const std::string& folder : Folders) {
        for (const std::string& path : context.List(folder, ".xml"))
            files.emplace_back(context.Read(path), path);
    }

    Templates templates;
    std::vector<Element> prefabs;
    for (const engine::XmlFile& file : files) {
        for (const Element& element : Element(file).Children()) {
            if (element.Name() == "prefab" || element.Name() == "scene")
                prefabs.push_back(element);
            else if (element.Name() != "template")
                element.Refuse("expected <prefab>, <scene> or <template>");
            else if (!templates.emplace(element.Text("name"), element).second)
                element.Refuse("there is another template of this name");
        }
    }

    for (const Element& prefab : prefabs) {
        const std::string path = prefab.Text("path") + ".xml";
        if (context.Written().contains(path))
            prefab.Refuse(path + " is made twice");
        context.Write(path, WriteOut(prefab, templates));
    }

    // Has to live while the checks run, since Check reaches the package through the engine's
    // platform.
    const engine::HeadlessEngine reader(context.PackageFolder());
    std::ranges::for_each(prefabs, Check);
}

}  // namespace

Step PrefabStep()
{
    std::vector<std::string> inputs = Folders;
    inputs.insert(inputs.end(), {"tools/pack/prefabs", "src/engine/scene"});
    return {.name = "prefabs", .inputs = inputs, .run = PackPrefabs};
}

}  // namespace pack
