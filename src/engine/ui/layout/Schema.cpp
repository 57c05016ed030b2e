/*
 * Holds the table of element kinds with the attributes that each takes, and checks attribute
 * values against it. A caller gets a rule from FindRule by kind and attribute, then passes it with
 * the value to FindFault, which answers with the expected form or nothing. The table is put
 * together from shared rule lists on first use and doesn't change afterwards, so the rules that
 * FindRule points to last until the program ends.
 */
#include "engine/ui/layout/Schema.h"

#include "engine/base/Color.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {

using enum ValueType;
using Rules = std::vector<AttributeRule>;

constexpr std::string_view Places = "centre left right top bottom top-left top-right bottom-left bottom-right";
// The message for Numbers in FindFault spells this limit out, so the two have to change together.
constexpr size_t MostNumbers = 4;

// The left list is taken by value, so shared lists such as widget stay as they are when a kind
// adds to them.
Rules operator+(Rules rules, const Rules& more)
{
    rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

// A rule keeps views and copies no characters, so the names must outlive the schema, as the string
// literals in MakeSchema do.
Rules AllOf(ValueType type, std::string_view names)
{
    Rules rules;
    for (const std::string_view name : SplitWords(names))
        rules.push_back({name, type});
    return rules;
}

Rules OneOf(std::string_view name, std::string_view choices)
{
    return {{name, Choice, choices}};
}

// The lists nest: picture includes widget, sprite includes picture, control adds text to sprite,
// and bar includes control. An attribute added to widget therefore reaches every kind but tween,
// which lists its own. One name can differ by kind: fill is a choice on a sprite but names a
// sprite on a bar.
std::map<std::string_view, Rules> MakeSchema()
{
    const Rules widget = AllOf(Text, "name onClick onPress onRelease onHold onDrag") +
                         AllOf(Number, "x y w h left right top bottom scale angle alpha depth arg") +
                         AllOf(Numbers, "inset") + AllOf(Flag, "active block") + OneOf("pivot", Places) +
                         OneOf("anchor", Places) + OneOf("stretch", "x y both") +
                         OneOf("appear", "none spring fade rise") + OneOf("motion", "none spin pulse bob blink");
    const Rules text = AllOf(Text, "text") + AllOf(TextKey, "key") + AllOf(Number, "size") +
                       AllOf(Colour, "colour outline") + AllOf(Flag, "plain") + OneOf("align", "left centre right") +
                       OneOf("valign", "top middle bottom");
    const Rules picture = widget + AllOf(Colour, "tint") + AllOf(Flag, "grey") + OneOf("flip", "x y both");
    const Rules sprite = picture + AllOf(Sprite, "sprite");
    const Rules control = sprite + text + AllOf(Numbers, "pad");
    const Rules bar = control + AllOf(Sprite, "fill") + AllOf(Number, "value");
    const Rules change = AllOf(Text, "onChange");
    const Rules direction = OneOf("direction", "vertical horizontal");

    return {
        {"layout", widget},
        {"part", widget},
        {"group", widget},
        {"label", widget + text + AllOf(Flag, "wrap")},
        {"sprite", sprite + OneOf("fill", "horizontal vertical radial") + AllOf(Number, "amount")},
        {"texture", picture + AllOf(Text, "texture") + AllOf(Number, "radius")},
        {"view", widget + AllOf(Text, "prefab")},
        {"button", control + AllOf(Sprite, "disabledSprite") + AllOf(Flag, "interactable")},
        {"bar", bar},
        {"slider", bar + change + AllOf(Sprite, "knob")},
        {"input", control + change + AllOf(Text, "onSubmit") + AllOf(TextKey, "placeholder") + AllOf(Number, "limit") +
                      AllOf(Flag, "digits")},
        {"dropdown", control + change + AllOf(Sprite, "arrow sheet chosen")},
        {"grid", widget + direction + AllOf(Numbers, "cell") + AllOf(Number, "perLine")},
        {"table", widget + direction + AllOf(Number, "gap")},
        {"scroll", widget + direction + change + AllOf(Sprite, "thumb") + AllOf(Colour, "tint")},
        {"tween", AllOf(Text, "name onFinished") + AllOf(Numbers, "from to") + AllOf(Number, "duration delay arg") +
                      AllOf(Flag, "autoplay realTime") + OneOf("property", "position scale rotation alpha") +
                      OneOf("ease", "linear in out in-out back") + OneOf("loop", "once repeat ping-pong")},
    };
}

const std::map<std::string_view, Rules>& Schema()
{
    static const auto schema = MakeSchema();
    return schema;
}

bool IsNumber(std::string_view text)
{
    return ParseDouble(text).has_value();
}

// "4 8" passes and "1 2 3 4 5" doesn't. A value without words passes too, since all_of holds for
// an empty range.
bool IsNumbers(std::string_view text)
{
    const auto words = SplitWords(text);
    return words.size() <= MostNumbers && std::ranges::all_of(words, IsNumber);
}

std::optional<std::string> Unless(bool sound, std::string_view expected)
{
    return sound ? std::nullopt : std::optional<std::string>(expected);
}

}  // namespace

bool IsWidgetKind(std::string_view kind)
{
    return Schema().contains(kind);
}

// Null means either an unknown kind or an attribute that the kind doesn't take; IsWidgetKind tells
// the two apart.
const AttributeRule* FindRule(std::string_view kind, std::string_view attribute)
{
    const auto rules = Schema().find(kind);
    if (rules == Schema().end())
        return nullptr;
    const auto found = std::ranges::find(rules->second, attribute, &AttributeRule::name);
    return found == rules->second.end() ? nullptr : &*found;
}

// Checks the form of a value only. Text, Sprite and TextKey values reach the default and pass
// whatever they hold, and a Colour is judged by ParseColor alone, with no look at a theme.
std::optional<std::string> FindFault(const AttributeRule& rule, std::string_view value)
{
    switch (rule.type) {
    case Number: return Unless(IsNumber(value), "a number");
    case Numbers: return Unless(IsNumbers(value), "up to four numbers with spaces between");
    case Flag: return Unless(value == "true" || value == "false", "true or false");
    case Colour: return Unless(ParseColor(value).has_value(), "a colour of the theme or #rrggbb");
    case Choice:
        // Compares whole words, so with the choices "x y both" the value "x" passes, while "bo"
        // and "x y" don't.
        return Unless(std::ranges::count(SplitWords(rule.choices), value) > 0, "one of: " + std::string(rule.choices));
    default: return std::nullopt;
    }
}

}  // namespace engine::ui
