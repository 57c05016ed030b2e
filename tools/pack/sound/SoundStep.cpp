/*
 * Turns the XML recipes of content/sound into WAV files under Sounds/. PackSounds picks the
 * synthesiser by element name, while a cast fans out into one file per speaker and line. Both
 * routes end in WriteSound, which sets the level, checks the wave and then encodes it.
 */
#include "pack/sound/SoundStep.h"

#include "pack/Context.h"
#include "pack/Element.h"
#include "pack/sound/Orchestra.h"
#include "pack/sound/Synthesis.h"

#include <fmt/core.h>

namespace pack {
namespace {

constexpr const char* Folder = "content/sound";

void WriteSound(Context& context, const Element& recipe, const std::string& name, Wave wave)
{
    const std::string path = fmt::format("Sounds/{}.wav", name);
    if (context.Written().contains(path))
        recipe.Refuse(name + " is made twice");
    // Fault must see the final gain: a wave whose peak lies 12 dB above its mean clips at a level
    // of -10, though not at -14.
    wave.SetLevel(recipe.Number("level"));
    if (const auto fault = wave.Fault())
        recipe.Refuse(fmt::format("{} {}", name, *fault));
    context.Write(path, wave.Encode());
}

void WriteCast(Context& context, const Element& cast)
{
    cast.Allow({"first", "level"});
    int number = static_cast<int>(cast.Number("first"));
    // The number runs on from speaker to speaker: with first at 10 and three lines, the second
    // speaker gets Voice13 to Voice15. Adding a line therefore renumbers the later speakers.
    for (const Element& speaker : cast.Children("speaker"))
        for (const Element& line : cast.Children("line"))
            WriteSound(context, cast, fmt::format("Voice{}", number++), SynthesiseVoice(speaker, line));
}

void PackSounds(Context& context)
{
    for (const std::string& path : context.List(Folder, ".xml")) {
        const engine::XmlFile file(context.Read(path), path);
        for (const Element& recipe : Element(file).Children()) {
            if (recipe.Name() == "tune")
                WriteSound(context, recipe, recipe.Text("name"), Perform(ReadScore(recipe)));
            else if (recipe.Name() == "effect")
                WriteSound(context, recipe, recipe.Text("name"), SynthesiseEffect(recipe));
            else if (recipe.Name() == "cast")
                WriteCast(context, recipe);
            else
                recipe.Refuse("expected <tune>, <effect> or <cast>");
        }
    }
}

}  // namespace

Step SoundStep()
{
    return {.name = "sound", .inputs = {Folder, "tools/pack/sound"}, .run = PackSounds};
}

}  // namespace pack
