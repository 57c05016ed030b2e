#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::ui {

// Which elements a layout may hold, and which attributes each of them takes.

enum class ValueType { Text, Number, Numbers, Flag, Colour, Sprite, TextKey, Choice };

struct AttributeRule {
    std::string_view name;
    ValueType type = ValueType::Text;
    std::string_view choices;  // separated by spaces
};

bool IsWidgetKind(std::string_view kind);
const AttributeRule* FindRule(std::string_view kind, std::string_view attribute);

// Says what a value should have been, or nothing if it is well formed.
std::optional<std::string> FindFault(const AttributeRule& rule, std::string_view value);

}  // namespace engine::ui
