/*
 * Turns the XML elements that describe components into functions that add those components to
 * nodes. ReadComponent picks a reader by the element's name, and the reader takes the attributes
 * out of the element at once, with a default for most that are left out. What it returns holds its
 * own copies of the values, so it can run later and for many nodes without the element. Faults in
 * the content therefore show up while reading, except those that depend on the node itself, which
 * show up when the maker runs.
 */
#include "engine/scene/ComponentReader.h"

#include "engine/base/Strings.h"
#include "engine/base/XmlElement.h"
#include "engine/device/Platform.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BlobShadow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Environment.h"
#include "engine/scene/Model.h"
#include "engine/scene/Motion.h"
#include "engine/scene/NavAgent.h"
#include "engine/scene/NavMesh.h"
#include "engine/scene/SceneView.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Values.h"

#include <fmt/core.h>

namespace engine {

namespace {

// The arguments are taken and captured by value, so the maker owns them. The lambda is not
// mutable, so every run builds its T from the same unchanged values.
template <class T, class... Arguments>
ComponentMaker Making(Arguments... arguments)
{
    return [=](Node& node) { node.Add<T>(arguments...); };
}

// Copies the words out of the views that SplitWords gives. Callers pass in temporary strings, and
// views into those would dangle as soon as the call's statement ended.
std::vector<std::string> Words(const std::string& text)
{
    const std::vector<std::string_view> words = SplitWords(text);
    return {words.begin(), words.end()};
}

// Checks for the file while the element is at hand to be named in the error. A Model loads its
// file only when its data is first needed, which would be a late moment to find it missing.
std::string PackagedFile(const XmlElement& element)
{
    std::string file = element.Text("file");
    if (!GetPlatform().package.Contains(file))
        element.Refuse(file + " is not in the package");
    return file;
}

// The file gives full sizes and Volume takes half of them: a size of 2 4 2 becomes 1 2 1 on either
// side of the centre.
Volume ReadVolume(const XmlElement& element)
{
    return {element.Vector("centre", Vec3(0)), element.Vector("size", Vec3(0)) / 2.0f, element.Number("radius", 0)};
}

ComponentMaker ReadModel(const XmlElement& element)
{
    element.Allow({"file", "part", "tint"});
    return [file = PackagedFile(element), part = element.Text("part", ""),
            tint = element.Colour("tint", White)](Node& node) { node.Add<Model>(file, part).SetTint(tint); };
}

// The player works on the node's Model, so the maker that adds the model must have run on the same
// node before this one.
ComponentMaker ReadClips(const XmlElement& element)
{
    element.Allow({"play", "loop", "realTime"});
    // The element's whereabouts are captured too, because the missing model can only be noticed
    // once there is a node, and the error must still name the place in the file.
    return [first = element.Text("play", ""), looping = Words(element.Text("loop", "Idle Walk")),
            realTime = element.Flag("realTime"), where = element.Where()](Node& node) {
        const auto* model = node.Get<Model>();
        if (!model)
            throw ContentError(where, "<clips> must follow a <model>");
        auto& player = node.Add<ClipPlayer>(*model, looping, realTime);
        // Without a "play" attribute the player is added but no clip is started here.
        if (!first.empty())
            player.Play(first);
    };
}

ComponentMaker ReadShadow(const XmlElement& element)
{
    element.Allow({"radius", "opacity"});
    return Making<BlobShadow>(element.Number("radius", 0.22f), element.Number("opacity", 0.4f));
}

ComponentMaker ReadCamera(const XmlElement& element)
{
    element.Allow({"fov", "near", "far", "depth", "clear", "layers"});
    const Camera::Settings usual;
    // Depth is cut to a whole number, so 1.9 counts as 1. Layers given in the file replace the
    // usual ones entirely; they are not added to them.
    return Making<Camera>(
        Camera::Settings{.fieldOfView = element.Number("fov", usual.fieldOfView),
                         .nearest = element.Number("near", usual.nearest),
                         .farthest = element.Number("far", usual.farthest),
                         .depth = static_cast<int>(element.Number("depth", 0)),
                         .clears = element.Flag("clear", usual.clears),
                         .layers = element.Has("layers") ? Words(element.Text("layers")) : usual.layers});
}

ComponentMaker ReadView(const XmlElement& element)
{
    element.Allow({});
    return Making<SceneView>();
}

ComponentMaker ReadEnvironment(const XmlElement& element)
{
    element.Allow({"sky", "horizon", "fog", "fogStart", "fogEnd", "sun", "light", "shade"});
    const Atmosphere usual;
    // Read before the rest because it is also the default for the fog: an element that sets only
    // the horizon gets fog of that same colour, not of the usual one.
    const Color horizon = element.Colour("horizon", usual.horizon);
    return Making<Environment>(Atmosphere{.sky = element.Colour("sky", usual.sky),
                                          .horizon = horizon,
                                          .fog = element.Colour("fog", horizon),
                                          .fogStart = element.Number("fogStart", usual.fogStart),
                                          .fogEnd = element.Number("fogEnd", usual.fogEnd),
                                          .sun = element.Vector("sun", usual.sun),
                                          .light = element.Colour("light", usual.light),
                                          .shade = element.Colour("shade", usual.shade)});
}

ComponentMaker ReadMotion(const XmlElement& element)
{
    element.Allow({"spin", "bob", "pulse", "period"});
    const Motion::Settings usual;
    // These go in by position, so their order must be that of the fields in Motion::Settings.
    return Making<Motion>(Motion::Settings{element.Vector("spin", usual.spin), element.Number("bob", usual.bob),
                                           element.Number("pulse", usual.pulse),
                                           element.Number("period", usual.period)});
}

ComponentMaker ReadCollider(const XmlElement& element)
{
    element.Allow({"centre", "size", "radius", "static"});
    return Making<Collider>(ReadVolume(element), element.Flag("static"));
}

ComponentMaker ReadTrigger(const XmlElement& element)
{
    element.Allow({"centre", "size", "radius"});
    return Making<Trigger>(ReadVolume(element));
}

ComponentMaker ReadNavMesh(const XmlElement& element)
{
    element.Allow({"file"});
    // The surface is loaded here, once, while the element is read. Running the maker for several
    // nodes passes on the captured result and loads nothing again.
    return Making<NavMesh>(LoadNavSurface(PackagedFile(element)));
}

ComponentMaker ReadAgent(const XmlElement& element)
{
    element.Allow({"speed", "turning", "stoppingDistance", "radius"});
    const NavAgent::Settings usual;
    // Filled by position: numbers that change places would still compile and quietly set the wrong
    // fields.
    return Making<NavAgent>(NavAgent::Settings{
        element.Number("speed", usual.speed), element.Number("turning", usual.turning),
        element.Number("stoppingDistance", usual.stoppingDistance), element.Number("radius", usual.radius)});
}

// The attribute names are the content's own choice, so there is no list of allowed ones. Every
// attribute is read as a number.
ComponentMaker ReadValues(const XmlElement& element)
{
    Values::Numbers numbers;
    for (const pugi::xml_attribute attribute : element.Raw().attributes())
        numbers[attribute.name()] = element.Number(attribute.name());
    return Making<Values>(numbers);
}

}  // namespace

// The table is built at the first call and kept. A new kind of component needs a reader and an
// entry here; readers that live elsewhere, such as ReadAnimator, are declared in the header.
ComponentMaker ReadComponent(const XmlElement& element)
{
    static const std::map<std::string_view, ComponentMaker (*)(const XmlElement&)> Readers = {
        {"agent", ReadAgent},         {"animator", ReadAnimator}, {"camera", ReadCamera},
        {"clips", ReadClips},         {"collider", ReadCollider}, {"environment", ReadEnvironment},
        {"model", ReadModel},         {"motion", ReadMotion},     {"navmesh", ReadNavMesh},
        {"particles", ReadParticles}, {"shadow", ReadShadow},     {"trigger", ReadTrigger},
        {"values", ReadValues},       {"view", ReadView}};
    const auto reader = Readers.find(element.Name());
    // Refuse has to leave by throwing, since the line after it uses the reader that was found.
    if (reader == Readers.end())
        element.Refuse(fmt::format("there is no component <{}>", element.Name()));
    return reader->second(element);
}

}  // namespace engine
