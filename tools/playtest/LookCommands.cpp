/*
 * Registers the commands that look at the game: pictures, widget lists, the state, and checks that
 * fail when something is not as expected. They read the screen through the widget inspector and
 * the state through DescribeState. Results are added to the reply, while a failed check throws
 * Failure; only resize changes the game, by giving it another screen size.
 */
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "playtest/Command.h"
#include "playtest/GameState.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace playtest {

using namespace engine;
using nlohmann::json;

namespace {

constexpr int SmallestWindow = 100;
constexpr int LargestWindow = 4096;

void Shot(Call& call)
{
    const std::string file = call.arguments.Word();
    const Image frame = call.rig.Capture(GetPlatform().input.ScreenSize());
    // A relative name is resolved against the working directory of the process.
    if (!WriteFileAtomically(std::filesystem::absolute(file), EncodePng(frame)))
        throw Failure("cannot write " + file);
    call.reply["drawCalls"] = call.rig.GetDrawStats().drawCalls;
    call.reply["triangles"] = call.rig.GetDrawStats().triangles;
}

// As the game's window does, it stops at the smallest size at which the interface stays legible.
void Resize(Call& call)
{
    // Braces fix the order of evaluation, so the first number is the width.
    const PixelSize asked{call.arguments.Integer(), call.arguments.Integer()};
    if (std::min(asked.width, asked.height) < SmallestWindow || std::max(asked.width, asked.height) > LargestWindow)
        throw Failure("no window has that size");
    const Vec2 legible = ui::Canvas::DesignSize;
    // Each side is raised on its own, so a size that passed the limits may still grow. The reply
    // therefore tells the size really set.
    const PixelSize size{std::max(asked.width, static_cast<int>(legible.x)),
                         std::max(asked.height, static_cast<int>(legible.y))};
    GetPlatform().input.SetScreenSize(size);
    call.rig.RunFrames(1);
    call.reply["size"] = {size.width, size.height};
}

void Widgets(Call& call)
{
    // A reference into the reply, so the entries below land there directly.
    json& widgets = call.reply["widgets"] = json::array();
    for (const ui::Sighting& sighting : ui::ListWidgets()) {
        const Vec2 corner = sighting.rect.min;
        const Vec2 size = sighting.rect.Size();
        widgets.push_back({
            {"path", sighting.path},
            {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
            {"text", sighting.text},
            {"tappable", sighting.isControl && sighting.tapPoint},
            {"overflows", sighting.overflows},
        });
    }
}

// With <, <=, >, >= or != before the value, it compares in that way.
bool Compare(const json& actual, std::string_view relation, const json& expected)
{
    // Handles both equality cases at once: without a relation the result is whether the values are
    // equal, and with != it is the opposite. These work for any JSON type.
    if (relation.empty() || relation == "!=")
        return (actual == expected) == relation.empty();
    if (!actual.is_number() || !expected.is_number())
        throw Failure("only numbers have an order");
    // Settles the equal half of <= and >=, so the last line needs only the strict comparison: for
    // "<=5", 5 passes here and 3 passes below.
    if (relation.ends_with('=') && actual == expected)
        return true;
    return relation.starts_with('<') ? actual < expected : actual > expected;
}

json StateAt(const std::string& pointer)
{
    // A malformed pointer and a path that does not exist both throw json::exception. Execute
    // catches only Failure, so it is translated here. Before login "/player" is null, and anything
    // beneath it ends here too.
    try {
        return DescribeState().at(json::json_pointer(pointer));
    } catch (const json::exception&) {
        throw Failure("the state has no " + pointer);
    }
}

void Expect(Call& call)
{
    const std::string pointer = call.arguments.Word();
    const std::string wanted = call.arguments.Rest();
    // Splits off the leading signs: ">= 3" gives ">=" and " 3", whose space JSON ignores. If there
    // is nothing but signs, the value is empty and does not parse.
    const std::string relation = wanted.substr(0, wanted.find_first_not_of("<>=!"));
    const json expected = json::parse(wanted.substr(relation.size()), nullptr, false);
    // A leading = is refused, since equality is written without a sign. Strings need their JSON
    // quotes.
    if (expected.is_discarded() || relation.starts_with('='))
        throw Failure(wanted + " is not a JSON value");

    const json actual = StateAt(pointer);
    if (!Compare(actual, relation, expected))
        throw Failure(fmt::format("{} is {}, not {}", pointer, actual.dump(), wanted));
}

void Reads(Call& call)
{
    const ui::Sighting sighting = Finger::Look(call.arguments.Word());
    const std::string text = call.arguments.Rest();
    // Part of the text is enough, and case counts.
    if (sighting.text.find(text) == std::string::npos)
        throw Failure(fmt::format("{} reads \"{}\"", sighting.path, sighting.text));
}

void Tidy(Call& /*call*/)
{
    for (const ui::Sighting& sighting : ui::ListWidgets()) {
        if (sighting.overflows)
            throw Failure(fmt::format("\"{}\" does not fit {}", sighting.text, sighting.path));
    }
    // Comes after the widgets were listed, because labels look up their texts only then and would
    // otherwise not be counted as missing.
    if (const auto& missing = Engine::Current().Missing(); !missing.empty())
        throw Failure(*missing.begin() + " is missing");
}

}  // namespace

void AddLookCommands(CommandTable& commands)
{
    commands["shot"] = Shot;
    commands["resize"] = Resize;
    commands["widgets"] = Widgets;
    // update merges the state into the reply, so "ok" stays.
    commands["state"] = [](Call& call) { call.reply.update(DescribeState()); };
    commands["expect"] = Expect;
    commands["reads"] = Reads;
    commands["tidy"] = Tidy;
}

}  // namespace playtest
