/*
 * Reads a particle effect from XML into settings that can be used again and again. ReadParticles
 * takes the attributes of the whole effect and has ReadEmitter turn each child into an Emitter,
 * filled in three passes for birth, flight and looks. The maker it returns holds only a shared
 * pointer, so the XML is not needed when a node gets its ParticleSystem.
 */
#include "engine/base/XmlElement.h"
#include "engine/scene/ComponentReader.h"
#include "engine/scene/ParticleSystem.h"

#include <fmt/core.h>

namespace engine {

namespace {

// A single number serves as both ends, so "3" gives 3 to 3 and "1 4" gives 1 to 4, while "4 1" or
// three numbers are refused.
Range ReadRange(const XmlElement& element, const char* attribute, Range fallback = {})
{
    if (!element.Has(attribute))
        return fallback;
    const std::vector<float> numbers = element.Numbers(attribute);
    if (numbers.size() > 2 || numbers.front() > numbers.back())
        element.Refuse(fmt::format("'{}' must be one number, or a low and a high one", attribute));
    return {numbers.front(), numbers.back()};
}

void ReadBirth(const XmlElement& element, Emitter& emitter)
{
    emitter.count = static_cast<int>(element.Number("count", 1));
    emitter.delay = element.Number("delay", 0);
    emitter.over = element.Number("over", 0);
    emitter.loop = element.Flag("loop");
    // The emitter's own default is the fallback, so leaving the attribute out keeps it. As the low
    // end is never above the high one, checking the low end covers both.
    emitter.life = ReadRange(element, "life", emitter.life);
    if (emitter.life.low <= 0)
        element.Refuse("'life' must be above 0");
}

void ReadFlight(const XmlElement& element, Emitter& emitter)
{
    emitter.at = element.Vector("at", Vec3(0));
    // The choice is cast straight to the enum, so this list and Spread must change together. The
    // same goes for the shapes and facings below.
    emitter.from = static_cast<Emitter::Spread>(element.Choice("from", {"sphere", "dome", "disc", "ring", "wheel"}));
    emitter.radius = ReadRange(element, "radius");
    emitter.speed = ReadRange(element, "speed");
    emitter.velocity = element.Vector("velocity", Vec3(0));
    emitter.drag = element.Number("drag", 0);
    emitter.gravity = element.Number("gravity", 0);
    emitter.swirl = element.Number("swirl", 0);
}

void ReadLooks(const XmlElement& element, Emitter& emitter)
{
    emitter.shape = static_cast<SpriteShape>(element.Choice(
        "shape", {"dot",   "disc",  "spark", "star", "ring", "streak", "flame", "leaf", "puff",    "shard",
                  "slash", "cross", "rune",  "beam", "bolt", "rays",   "arrow", "drop", "chevron", "flake"}));
    emitter.facing = static_cast<Emitter::Facing>(element.Choice("face", {"camera", "ground", "upright", "motion"}));
    emitter.size = ReadRange(element, "size", emitter.size);
    emitter.stretch = element.Number("stretch", emitter.stretch);
    emitter.angle = ReadRange(element, "angle");
    emitter.spin = ReadRange(element, "spin");
    emitter.front = element.Number("front", 0);
    // Assigned only when given, so that the emitter's default list survives; `fade` works the same
    // way.
    if (element.Has("grow"))
        emitter.grow = element.Numbers("grow");
    if (element.Has("fade"))
        emitter.fade = element.Numbers("fade");
    emitter.color = element.Colour("colour", White);
    // Read after `color`, which is its fallback: without an end colour, both are the same.
    emitter.endColor = element.Colour("endColour", emitter.color);
    emitter.glow = element.Number("glow", emitter.glow);
    emitter.core = element.Number("core", emitter.core);
}

Emitter ReadEmitter(const XmlElement& element)
{
    if (element.Name() != "emitter")
        element.Refuse("expected <emitter>");
    // Lists what the three readers below take between them, so a new attribute belongs both here
    // and in its reader.
    element.Allow({"count",    "delay", "over",    "loop",  "life",   "at",        "from", "radius",  "speed",
                   "velocity", "drag",  "gravity", "swirl", "shape",  "face",      "size", "stretch", "angle",
                   "spin",     "front", "grow",    "fade",  "colour", "endColour", "glow", "core"});
    Emitter emitter;
    ReadBirth(element, emitter);
    ReadFlight(element, emitter);
    ReadLooks(element, emitter);
    return emitter;
}

}  // namespace

ComponentMaker ReadParticles(const XmlElement& element)
{
    element.Allow({"autoplay", "realTime", "colour", "order"});
    const auto settings = std::make_shared<ParticleSystem::Settings>();
    settings->autoplay = element.Flag("autoplay", true);
    settings->realTime = element.Flag("realTime");
    settings->color = element.Colour("colour", White);
    settings->order = static_cast<int>(element.Number("order", 0));
    // The order in the file is kept, and ParticleSystem draws and seeds its emitters in that
    // order.
    for (const XmlElement& child : element.Children())
        settings->emitters.push_back(ReadEmitter(child));
    // Captured by value, so the settings live on in the maker, and every system it makes shares
    // them.
    return [settings](Node& node) { node.Add<ParticleSystem>(settings); };
}

}  // namespace engine
