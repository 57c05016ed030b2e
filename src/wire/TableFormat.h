#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A table file is a header line and one line per row, with fields between commas and no quoting.
// Every line is enciphered on its own, except in the language table.
namespace wire {

inline constexpr std::string_view PlainTable = "Language";

// Every table that the server lists, in the order of loading.
inline constexpr auto TableNames = std::to_array<std::string_view>({"Language",
                                                                    "Hero",
                                                                    "Episode",
                                                                    "Ep_Zone",
                                                                    "Stage",
                                                                    "Dungeon",
                                                                    "Raid",
                                                                    "Player_Lv",
                                                                    "Player_Skill",
                                                                    "Fairy",
                                                                    "FairyAlbum",
                                                                    "Achievement_Order",
                                                                    "Achievement_Type",
                                                                    "Achievement_Period",
                                                                    "Achievement",
                                                                    "Party_Effect",
                                                                    "Skill",
                                                                    "item",
                                                                    "Artifact",
                                                                    "Store_Normal",
                                                                    "Store_Daily",
                                                                    "Package",
                                                                    "RewardGroup",
                                                                    "ResetItem",
                                                                    "ChargedItem",
                                                                    "Attendance",
                                                                    "Event",
                                                                    "RewardBox",
                                                                    "Tower",
                                                                    "Upgrade_Result",
                                                                    "Secret_Store",
                                                                    "Awaken_Porbability",
                                                                    "Grade_Porbability",
                                                                    "Exploration",
                                                                    "Event_Count",
                                                                    "Player_SkillOrder",
                                                                    "Channel",
                                                                    "Quest",
                                                                    "Temple",
                                                                    "Gacha"});

// Lines end with a line feed, a carriage return or both; a break after the last line adds none.
std::vector<std::string_view> SplitLines(std::string_view text);
std::vector<std::string_view> SplitFields(std::string_view line, char separator = ',');

// The file of a table, made from its plain text (header included).
std::string PackTable(std::string_view name, std::string_view plainText, std::string_view passPhrase);

// The plain text of one line of a table's file; empty when it cannot be deciphered.
std::optional<std::string> UnpackLine(std::string_view name, std::string_view line, std::string_view passPhrase);

// Decimal with an optional sign, whatever the locale. The whole field must be one finite number.
std::optional<int> ParseInt(std::string_view field);
std::optional<float> ParseFloat(std::string_view field);
std::optional<double> ParseDouble(std::string_view field);

}  // namespace wire
