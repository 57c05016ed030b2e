/*
 * Describes each table of progress: its name, the keys that tell an account's rows apart, the
 * values with their ranges and, for a few, unlisted members or a most. A table without keys has
 * one row per account, and one without values is a plain set of keys. The members' order is that
 * of a row's values, so whoever calls Put with a row of its own must follow it.
 */
#include "backend/SaveTable.h"

namespace backend::saves {
namespace {

// Given as the lower bound where -1 has to be accepted besides 0 and up.
constexpr int None = -1;
constexpr int LongestName = 64;
constexpr int HighestGrade = 9;
constexpr int HighestHeroAwakening = 5;
constexpr int HighestArtifactAwakening = 9;
constexpr int LastArtifactId = 99'999;
constexpr int LastAchievement = 999;
constexpr int LastEventCounter = 29;
constexpr int LastSecretStoreSlot = 19;

// The game's tutorial has 19 scripts, and keeps each by its name once it is done.
constexpr int MostTutorials = 19;
// The game numbers an artifact with the lowest number free, and a player gains a few a day at most.
constexpr int MostArtifacts = 10'000;

// The bound is the last category's number, so the range is 0 to 2. A category added after
// Permanent would be refused until this names it instead.
constexpr Member Category = Integer("A_Category", 0, static_cast<int>(AchievementCategory::Permanent));

constexpr Member Level(std::string_view name, int least = 0)
{
    return Integer(name, least, HighestScore);
}

}  // namespace

// With no keys, the conflict in the upsert is on the account alone, and UpdateNamedColumns changes
// just this one row. CreateAccount inserts only the name and the first four hero slots and leaves
// the other columns to the schema's defaults.
const SaveTable Player("T_Player", {},
                       {Text("Name", 1, LongestName),
                        Level("Lv"),
                        Integer("Exp"),
                        Integer("Quest"),
                        RowOf("Temple", "Temple", None),
                        Number("AutoSkill"),
                        Level("Stage"),
                        Level("Floor"),
                        Level("Resurrection"),
                        Integer("Dungeon"),
                        Integer("Tower"),
                        Integer("PlaySpeed", 1, FastestSpeed),
                        Number("PlaySpeedTime"),
                        RowOf("FairyAlbum", "Fairy"),
                        Level("FairyLv", None),
                        Number("FairyWorkTime"),
                        HeroSlot("HeroSlot0"),
                        HeroSlot("HeroSlot1"),
                        HeroSlot("HeroSlot2"),
                        HeroSlot("HeroSlot3"),
                        HeroSlot("T_HeroSlot0"),
                        HeroSlot("T_HeroSlot1"),
                        HeroSlot("T_HeroSlot2"),
                        HeroSlot("T_HeroSlot3")});

// The same number may occur once in each category. The keys' ranges bound the rows by themselves,
// at 3 times 1000, so no most is given.
const SaveTable AchievementChecker("T_AchievementChecker", {Category, Integer("A_Num", 0, LastAchievement)},
                                   {Integer("A_Checker")});

const SaveTable AchievementValue("T_AchievementValue", {Category, RowOf("Achievement_Type", "A_Type")},
                                 {Number("A_Value", None)});

// The empty list stands for the unlisted members, and is there so that the most can follow it. An
// id may be as high as 99,999 although only 10,000 rows fit, so ids may have gaps.
const SaveTable Artifacts("T_Artifact", {Integer("A_IDX", 0, LastArtifactId)},
                          {RowOf("Artifact", "A_Type"), Level("A_Enchant"),
                           Integer("A_Awaken", 0, HighestArtifactAwakening), Integer("A_Equip")},
                          {}, MostArtifacts);

// The game takes a ticket without looking whether one is left.
const SaveTable ChargedItem("T_ChargedItem", {RowOf("ChargedItem", "CI_IDX")},
                            {Integer("CI_Cnt", -1), Number("CI_Time")});

// The row's presence is all it tells, so entering it again changes nothing.
const SaveTable Connection("T_Connection", {RowOf("Party_Effect", "C_IDX")});

const SaveTable DungeonEntries("T_Dungeone", {RowOf("Dungeon", "D_ContentType")},
                               {Integer("D_EntranceCount"), Integer("D_BuyCount")});

const SaveTable EventCheck("T_EventCheck", {RowOf("Event", "E_IDX")}, {Integer("E_Check", 0, 1)});

// Counters 0 to 29 allow 30 rows for an account.
const SaveTable EventValue("T_EventValue", {Integer("E_Type", 0, LastEventCounter)}, {Integer("E_Value", None)});

// Both members are keys, so one exploration can have several heroes, each in a row of its own.
const SaveTable ExplorationHero("T_ExplorationHero", {RowOf("Exploration", "EH_IDX"), RowOf("Hero", "EH_Hero")});

const SaveTable ExplorationTime("T_ExplorationTime", {RowOf("Exploration", "ET_IDX")}, {Number("ET_Time", None)});

// CreateAccount puts the starting heroes in by position: the row, level 0, the grade and the
// awakening. A member added or moved here must be followed there.
const SaveTable Heroes("T_Hero", {RowOf("Hero", "H_IDX")},
                       {Level("H_Lv"), Integer("H_Grade", 0, HighestGrade),
                        Integer("H_Awaken", 0, HighestHeroAwakening)});

const SaveTable Mail("T_Mail", {Integer("M_IDX")},
                     {Integer("M_Name"), Integer("M_Info"), Number("M_Time"), Integer("M_ItemType", None),
                      Integer("M_ItemIDX", None), Integer("M_ItemValue")});

const SaveTable PlayerSkill("T_PlayerSkill", {RowOf("Player_Skill", "S_IDX")}, {Level("S_Enchant", None)});

// The value may go below zero. RI_Reset is stored with each upsert but is not among the members
// that List gives back.
const SaveTable ResetItem("T_ResetItem", {RowOf("ResetItem", "RI_IDX")}, {Integer("RI_Value", -LargestInt)},
                          {Integer("RI_Reset", 0, static_cast<int>(Period::Month))});

const SaveTable Resource("T_Resource", {RowOf("item", "R_IDX")}, {Number("R_Cnt")});

// Tab 0 is the only one accepted, so the slots 0 to 19 make at most 20 rows.
const SaveTable SecretStore("T_SecretStore", {Integer("S_Tab", 0, 0), Integer("Num", 0, LastSecretStoreSlot)},
                            {Integer("S_Num"), Integer("S_Limit", 0, 1), Integer("S_Cnt", None)});

const SaveTable StoreDaily("T_StoreDaily", {RowOf("Package", "PackageID")}, {Integer("SD_Cnt")});

// The key is free text, so its range does not bound the number of rows as a numbered key's does,
// and the most has to. A script reported twice is found and takes no further room.
const SaveTable Tutorial("T_Tutorial", {Text("TutoName", 1, LongestName)}, {}, {}, MostTutorials);

}  // namespace backend::saves
