/*
 * Rewrites a layout as written into one that holds plain widgets only, with templates, styles,
 * defaults, repeats, conditions, slots and parameters resolved. Expand handles one element and
 * appends zero or more results to a parent; it recurses through Make, which ends in either
 * Instantiate for a template or MakeWidget for a widget. A Scope travels along and says what
 * parameters and slots mean at that place. Attributes keep the line they came from through all of
 * this, so that a ContentError can point to it.
 */
#include "engine/ui/layout/Expander.h"

#include "engine/base/Strings.h"
#include "engine/ui/layout/Schema.h"

#include <cctype>
#include <fmt/format.h>

namespace engine::ui {

namespace {

// Bounds the recursion, so a template that contains itself ends in an error and not in a stack
// overflow.
constexpr int DeepestTemplate = 32;

// What {name} and <slot/> mean at some place of a file.
struct Scope {
    AttributeList parameters;
    const Element* use = nullptr;   // the element whose template is being expanded
    const Scope* caller = nullptr;  // the scope in which that element stands
    // Points to a local of Instantiate, through which FillSlot reports back although scopes are
    // passed as const.
    bool* slotFilled = nullptr;
    int depth = 0;
};

Attribute Substitute(const Attribute& written, const Scope& scope)
{
    Attribute result = written;
    std::string& value = result.value;
    for (size_t open = value.find('{'); open != value.npos; open = value.find('{', open)) {
        const size_t close = value.find('}', open);
        // A brace that is not followed by a letter, as in "{0}", stays in the text as it is.
        if (close == value.npos || !std::isalpha(static_cast<unsigned char>(value[open + 1]))) {
            ++open;
            continue;
        }
        const std::string name = value.substr(open + 1, close - open - 1);
        const Attribute* parameter = scope.parameters.Find(name);
        if (!parameter)
            throw ContentError(*written.where, fmt::format("no parameter '{}'", name));
        value.replace(open, close + 1 - open, parameter->value);
        // Continues behind the inserted text, so braces within a parameter's value are not
        // expanded again.
        open += parameter->value.size();
        // A later complaint about the value then points to where the parameter was given, not to
        // the template.
        result.where = parameter->where;
    }
    return result;
}

AttributeList Substitute(const AttributeList& written, const Scope& scope)
{
    AttributeList result;
    for (const Attribute& attribute : written)
        result.Set(Substitute(attribute, scope));
    return result;
}

float NumberOf(const Attribute& attribute)
{
    if (const auto number = ParseDouble(attribute.value))
        return *number;
    throw ContentError(*attribute.where, fmt::format("{}=\"{}\" must be a number", attribute.name, attribute.value));
}

float TakeNumber(AttributeList& attributes, std::string_view name, float fallback)
{
    // The attribute is removed in any case. Missing or empty gives the fallback, while text that
    // is no number is an error.
    const auto attribute = attributes.Take(name);
    return attribute && !attribute->value.empty() ? NumberOf(*attribute) : fallback;
}

// Of every list "a|b|c", keeps the entry for one copy of a repeated element.
AttributeList PickEntries(const AttributeList& attributes, size_t copy, size_t count)
{
    AttributeList picked;
    for (const Attribute& attribute : attributes) {
        const auto entries = Split(attribute.value, '|');
        // A single entry serves every copy; a longer list must match the count. For copy 1 of 3,
        // "a|b|c" gives "b".
        if (entries.size() > 1 && entries.size() != count)
            throw ContentError(*attribute.where, fmt::format("'{}' must list {} entries", attribute.name, count));
        picked.Set({attribute.name, std::string(Trim(entries[entries.size() > 1 ? copy : 0])), attribute.where});
    }
    return picked;
}

// Moves one copy of a repeated element to its place among the others.
void Step(AttributeList& attributes, int copy, const SourceLine* where)
{
    // Taken out of the list, as these steer the repetition and are not meant for the widget.
    const Vec2 step(TakeNumber(attributes, "dx", 0), TakeNumber(attributes, "dy", 0));
    const int columns = TakeNumber(attributes, "columns", 0);
    // With 3 columns, copy 5 lands in column 2 of row 1 and moves by twice `dx` and once `dy`.
    // Without columns it moves by five times both.
    const Vec2 offset = step * (columns > 0 ? Vec2(copy % columns, copy / columns) : Vec2(copy));
    // Leaves `x` and `y` untouched, so that a copy that does not move sets neither of them.
    if (offset == Vec2(0))
        return;
    attributes.Set({"x", fmt::to_string(TakeNumber(attributes, "x", 0) + offset.x), where});
    attributes.Set({"y", fmt::to_string(TakeNumber(attributes, "y", 0) + offset.y), where});
}

class Expander {
public:
    Expander(const Definitions& definitions, const LayoutLibrary::Sources& sources)
        : m_Definitions(definitions), m_Sources(sources)
    {}

    // `given` is what the user of a template says about the template's outermost element.
    void Expand(const Element& written, const Scope& scope, const AttributeList& given, Element& parent) const
    {
        // Passed on as written, without substitution; the builder reads it from its XML node.
        if (written.kind == "animator")
            parent.children.push_back(written);
        else if (written.kind == "slot")
            FillSlot(written, scope, parent);
        else if (const Attribute* repeat = written.attributes.Find("repeat"))
            Repeat(written, NumberOf(Substitute(*repeat, scope)), scope, given, parent);
        else
            Make(written, Substitute(written.attributes, scope), scope, given, parent);
    }

private:
    void ExpandChildren(const Element& written, const Scope& scope, Element& parent) const
    {
        for (const Element& child : written.children) {
            // Definitions directly under the layout are not part of its widgets.
            if (written.kind != "layout" || !IsDefinition(child))
                Expand(child, scope, {}, parent);
        }
    }

    void FillSlot(const Element& slot, const Scope& scope, Element& parent) const
    {
        if (!scope.use)
            throw ContentError(*slot.where, "<slot> stands outside a template");
        *scope.slotFilled = true;
        // The children were written at the place of use, so their parameters and any slot among
        // them are looked up in the caller's scope.
        ExpandChildren(*scope.use, *scope.caller, parent);
    }

    // The scope is a copy: `i` and `n` are visible within the repeated element and hide outer ones
    // of that name, but do not leak to its siblings.
    void Repeat(const Element& written, int count, Scope scope, const AttributeList& given, Element& parent) const
    {
        const std::string_view name = written.attributes.Text("name");
        // Keeps names distinct: "Row" becomes Row0, Row1 and so on, unless the written name
        // already varies through a counter or a list.
        const bool numbered = !name.empty() && name.find("{i}") == name.npos && name.find("{n}") == name.npos &&
                              name.find('|') == name.npos;
        for (int copy = 0; copy < count; ++copy) {
            scope.parameters.Set({"i", std::to_string(copy), written.where});
            scope.parameters.Set({"n", std::to_string(copy + 1), written.where});
            // Substitution comes first, so a parameter may itself hold a list of entries.
            AttributeList attributes = PickEntries(Substitute(written.attributes, scope), copy, count);
            attributes.Take("repeat");
            if (numbered)
                attributes.Set({"name", fmt::format("{}{}", attributes.Text("name"), copy), written.where});
            Step(attributes, copy, written.where);
            Make(written, std::move(attributes), scope, given, parent);
        }
    }

    void Make(const Element& written, AttributeList own, const Scope& scope, const AttributeList& given,
              Element& parent) const
    {
        const auto condition = own.Take("if");
        // Judged after substitution: with `if="{icon}"`, an empty `icon` parameter leaves the
        // element out, and any text but "false" keeps it.
        if (condition && (condition->value.empty() || condition->value == "false"))
            return;

        AttributeList attributes = WithStyles(std::move(own));
        // From weakest to strongest: styles, the element's own attributes, then what the user of
        // the template says. MakeWidget later puts the defaults beneath them all.
        attributes.Overlay(given);
        if (const auto found = m_Definitions.templates.find(written.kind); found != m_Definitions.templates.end())
            Instantiate(*found->second, written, std::move(attributes), scope, parent);
        else
            MakeWidget(written, attributes, scope, parent);
    }

    AttributeList WithStyles(AttributeList own) const
    {
        const auto names = own.Take("style");
        if (!names)
            return own;
        AttributeList styled;
        for (const std::string_view name : SplitWords(names->value)) {
            const auto style = m_Definitions.styles.find(name);
            if (style == m_Definitions.styles.end())
                throw ContentError(*names->where, fmt::format("no style '{}'", name));
            for (const Attribute& attribute : style->second->attributes) {
                // The style's own name is skipped, or it would become the widget's. Later styles
                // override earlier ones, and errors point to where the style is used.
                if (attribute.name != "name")
                    styled.Set({attribute.name, attribute.value, names->where});
            }
        }
        styled.Overlay(own);
        return styled;
    }

    void Instantiate(const Element& definition, const Element& use, AttributeList attributes, const Scope& caller,
                     Element& parent) const
    {
        // The outermost scope has depth 0, so 33 templates may nest before this throws.
        if (caller.depth > DeepestTemplate)
            throw ContentError(*use.where, fmt::format("template '{}' uses itself", use.kind));
        bool slotFilled = false;
        Scope scope{.use = &use, .caller = &caller, .slotFilled = &slotFilled, .depth = caller.depth + 1};
        for (const Attribute& parameter : definition.attributes) {
            // The definition's attributes declare its parameters and their default values. Taking
            // each from the use leaves in `attributes` what is no parameter, `name` included, and
            // that goes to the template's outermost element.
            if (parameter.name != "name")
                scope.parameters.Set(attributes.Take(parameter.name).value_or(parameter));
        }

        const size_t before = parent.children.size();
        Expand(definition.children.front(), scope, attributes, parent);
        // Without a slot, the children go into the outermost element, or into its last copy if it
        // repeats. If a condition left that element out, they are dropped with it.
        if (!slotFilled && parent.children.size() > before)
            ExpandChildren(use, caller, parent.children.back());
    }

    void MakeWidget(const Element& written, const AttributeList& attributes, const Scope& scope, Element& parent) const
    {
        if (!IsWidgetKind(written.kind))
            throw ContentError(*written.where, fmt::format("no widget or template '{}'", written.kind));

        AttributeList all;
        if (const auto defaults = m_Definitions.defaults.find(written.kind); defaults != m_Definitions.defaults.end())
            all = defaults->second->attributes;
        // Says which kind the defaults are for, so it must not reach the widget.
        all.Take("for");
        all.Overlay(attributes);
        // After the overlay, so that writing an attribute with an empty value cancels its default.
        // Empty values are therefore not checked below either.
        all.DropEmpty();

        Element widget{.kind = written.kind, .where = written.where};
        for (const Attribute& attribute : all)
            widget.attributes.Set(Check(written.kind, attribute));
        ExpandChildren(written, scope, widget);
        parent.children.push_back(std::move(widget));
    }

    // Returns the attribute with a colour's name replaced by its value.
    Attribute Check(std::string_view kind, Attribute attribute) const
    {
        const AttributeRule* rule = FindRule(kind, attribute.name);
        if (!rule)
            throw ContentError(*attribute.where, fmt::format("<{}> has no attribute '{}'", kind, attribute.name));
        // Replaced before the check, so the value behind a colour's name has to pass FindFault as
        // well.
        if (rule->type == ValueType::Colour && m_Definitions.colours.contains(attribute.value))
            attribute.value = m_Definitions.colours.at(attribute.value)->attributes.Text("value");

        const std::string& value = attribute.value;
        if (const auto fault = FindFault(*rule, value))
            throw ContentError(*attribute.where, fmt::format("{}=\"{}\" must be {}", attribute.name, value, *fault));
        // The lookups for sprites and texts are optional; without one, the name is accepted
        // unchecked.
        if (rule->type == ValueType::Sprite && m_Sources.isSprite && !m_Sources.isSprite(value))
            throw ContentError(*attribute.where, fmt::format("no sprite '{}'", value));
        if (rule->type == ValueType::TextKey && m_Sources.isTextKey && !m_Sources.isTextKey(value))
            throw ContentError(*attribute.where, fmt::format("no text '{}'", value));
        return attribute;
    }

    // Held by reference, so both must outlive the expander, which exists for a single call of
    // ExpandLayout.
    const Definitions& m_Definitions;
    const LayoutLibrary::Sources& m_Sources;
};

}  // namespace

Element ExpandLayout(const Element& root, const Definitions& definitions, const LayoutLibrary::Sources& sources)
{
    Element holder;
    // The root starts with an empty scope: it has no parameters, and a slot there is an error.
    Expander(definitions, sources).Expand(root, {}, {}, holder);
    // A false condition yields no element and a repeat of 3 yields three, but the caller needs
    // exactly one.
    if (holder.children.size() != 1)
        throw ContentError(*root.where, "the root cannot be repeated or left out");
    return std::move(holder.children.front());
}

}  // namespace engine::ui
