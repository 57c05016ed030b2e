/*
 * Builds the game's tables from the shipped sheets with a few text edits laid over them in memory,
 * then checks single rows of the result or the error that stops the build. Packed does the whole
 * build in its constructor, so a faulty edit throws before there is an object to look at. Many
 * expected rows are the last of their table, because an edit that appends to a sheet puts its row
 * there. Texts are checked through the Language table, whose row numbers the other tables hold.
 */
#include "pack/tables/TableStep.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "pack/text/TextCatalog.h"
#include "wire/StandIns.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Fields = std::vector<std::string>;

// One change to the shipped sheets: the first match of `from` in a file becomes `to`. An empty `from` appends.
struct Edit {
    std::string file, from, to;
};

// Holds the output of one full build, as table text by table name. An unknown name makes Rows
// throw.
class Packed {
public:
    explicit Packed(const std::vector<Edit>& edits = {})
    {
        // The texts are read once for all builds, and each build works on its own copy, so that
        // nothing it does to them reaches the next.
        static const TextCatalog shippedTexts = ReadTexts(".");
        TextCatalog texts = shippedTexts;
        m_Tables = BuildTables([&edits](const std::string& path) { return Edited(path, edits); }, texts);
    }

    std::vector<Fields> Rows(std::string_view table) const
    {
        std::vector<Fields> rows;
        for (const std::string_view line : wire::SplitLines(m_Tables.at(std::string(table)))) {
            const std::vector<std::string_view> fields = wire::SplitFields(line);
            rows.emplace_back(fields.begin(), fields.end());
        }
        // The first line holds the column names. Without it, a row's index here equals the number
        // in its first column.
        rows.erase(rows.begin());
        return rows;
    }

    // The last row, without its first `skip` columns.
    Fields Last(std::string_view table, size_t skip) const
    {
        // The table needs at least one row, and skip may not exceed its number of columns.
        const Fields row = Rows(table).back();
        return {row.begin() + skip, row.end()};
    }

    std::string English(const std::string& row) const
    {
        // Column 1 is the English text. Characters that cannot stand in a table field, such as the
        // comma, are turned back, so expectations can be written as the player reads them.
        return wire::WithoutStandIns(Rows("Language").at(std::stoi(row))[1]);
    }

private:
    static std::string Edited(const std::string& path, const std::vector<Edit>& edits)
    {
        std::string text = engine::ReadFile(path).value();
        // Edits of one file apply in their given order, each to the text that the one before it
        // left.
        for (const auto& [file, from, to] : edits) {
            // The slash and the dot make the whole file name match: "Achievement" does not touch
            // Achievement_Period.csv. If a non-empty `from` is not found, replace throws
            // std::out_of_range, so an edit that no longer fits the sheets fails its test instead
            // of changing nothing.
            if (path.find('/' + file + '.') != std::string::npos)
                text.replace(from.empty() ? text.size() : text.find(from), from.size(), to);
        }
        return text;
    }

    std::map<std::string, std::string> m_Tables;
};

// Extra blanks between words only group the columns for the reader. An empty field cannot be
// written this way.
Fields Cells(std::string_view words)
{
    const std::vector<std::string_view> cells = engine::SplitWords(words);
    return {cells.begin(), cells.end()};
}

TEST(TableStep, EveryTableHasTheColumnsThatTheGameReads)
{
    // A table listed in wire::TableNames but not here makes at() throw, so a new table needs an
    // entry.
    const std::map<std::string_view, size_t> columns{{"Language", 3},
                                                     {"Hero", 40},
                                                     {"Episode", 4},
                                                     {"Ep_Zone", 14},
                                                     {"Stage", 10},
                                                     {"Dungeon", 11},
                                                     {"Raid", 11},
                                                     {"Player_Lv", 2},
                                                     {"Player_Skill", 11},
                                                     {"Fairy", 4},
                                                     {"FairyAlbum", 8},
                                                     {"Achievement_Order", 3},
                                                     {"Achievement_Type", 1},
                                                     {"Achievement_Period", 8},
                                                     {"Achievement", 9},
                                                     {"Party_Effect", 11},
                                                     {"Skill", 27},
                                                     {"item", 6},
                                                     {"Artifact", 22},
                                                     {"Store_Normal", 16},
                                                     {"Store_Daily", 13},
                                                     {"Package", 25},
                                                     {"RewardGroup", 6},
                                                     {"ResetItem", 3},
                                                     {"ChargedItem", 3},
                                                     {"Attendance", 5},
                                                     {"Event", 9},
                                                     {"RewardBox", 3},
                                                     {"Tower", 5},
                                                     {"Upgrade_Result", 4},
                                                     {"Secret_Store", 13},
                                                     {"Awaken_Porbability", 4},
                                                     {"Grade_Porbability", 2},
                                                     {"Exploration", 15},
                                                     {"Event_Count", 2},
                                                     {"Player_SkillOrder", 3},
                                                     {"Channel", 3},
                                                     {"Quest", 14},
                                                     {"Temple", 28},
                                                     {"Gacha", 5}};

    const Packed packed;
    for (const std::string_view name : wire::TableNames) {
        const std::vector<Fields> rows = packed.Rows(name);
        EXPECT_FALSE(rows.empty()) << name;
        for (size_t row = 0; row < rows.size(); ++row) {
            ASSERT_EQ(rows[row].size(), columns.at(name)) << name << " row " << row;
            // The first column must count up from 0 without gaps, since other tables point to a
            // row by this number.
            ASSERT_EQ(rows[row][0], std::to_string(row)) << name;
        }
    }
}

TEST(TableStep, ANewHeroGetsScaledStatsAShardAndAPlaceInThePools)
{
    // The row borrows a name that has texts, and its old owner gives it up.
    const Packed packed(
        {{"Hero", "\nDuskwyrm,", "\n#"},
         {"Ep_Zone", "Duskwyrm", "Leviathan"},
         {"Build", "", "Test,100,10,50,5,1000,20,1.5,1%,2%,3%,4%,0.5%,70,8%,9\n"},
         {"Hero", "", "Duskwyrm,Elf,Mage,2,Test,150,Summon,frost,Orb,Gruff,ShieldBash,,QuickStrike,,PanSlam+,\n"}});
    const Fields hero = packed.Rows("Hero").back();
    const Fields shard = packed.Rows("item").back();

    // The 150 in the hero's row scales the build by 1.5: 100, 10, 50, 5, 1000 and 20 become 150,
    // 15, 75, 8, 1500 and 30, with 7.5 rounded up. Percentages are stored in thousandths, so 1% is
    // 10 and 0.5% is 5. Column 34 is quoted from the row itself, which leaves its value open.
    EXPECT_EQ(packed.Last("Hero", 2),
              Cells(fmt::format("5 2 2 0  150 15 75 8 1500 30  1.5 10 20 30 40 5  1 -1 96 -1 48 -1"
                                "  70 80 9  {} 6  2 0.45 5 4 3  {} 1  8 9 10 11",
                                shard[0], hero[34])));
    EXPECT_EQ(packed.English(shard[1]), "Duskwyrm's Shard");
    // The hero's row says Summon, so one of the draws must have it as a prize.
    EXPECT_TRUE(std::ranges::any_of(packed.Rows("Gacha"),
                                    [&hero](const Fields& prize) { return prize[2] == "1" && prize[3] == hero[0]; }));
}

TEST(TableStep, DescriptionsQuoteTheNumbersOfTheirRows)
{
    const Packed packed({{"Skill", "", "Nip+,auto,fire,,Allies,17,6,Attack 12.5%; FlatDefense 40\n"}});
    const std::vector<Fields> skills = packed.Rows("Skill");
    // The rows made from the party effects come last in the Skill table, so the appended skill
    // stands just before them. With 100 rows and 20 party effects, for example, it would be row
    // 79.
    const Fields& skill = skills.at(skills.size() - packed.Rows("Party_Effect").size() - 1);

    // 12.5% is stored as 125 thousandths and the flat 40 as it is. The unused third effect is
    // filled with -1 0.
    EXPECT_EQ(Fields(skill.begin() + 3, skill.begin() + 13), Cells("0 17 2 6  2 125 11 40 -1 0"));
    // The plus sign after the name is what makes it Grand; the text itself belongs to Nip.
    EXPECT_EQ(packed.English(skill[1]), "Grand Nip");
    EXPECT_EQ(packed.English(skill[2]), "Gives the party Attack +12.5%, Defence +40 for 6 s. Casts itself every 17 s.");
}

TEST(TableStep, AnOfferBecomesAPackageWhoseSpeedsCountFromZero)
{
    const Packed packed({{"Store_Normal", "\nBossTickets,", "\n#"},
                         {"Store_Normal", "", "BossTickets,Boosts,Video,Speed 3 7200; Gold 60,,Raid,4,Best\n"}});
    const Fields offer = packed.Rows("Store_Normal").back();
    const Fields package = packed.Rows("Package").back();

    // The package and the offer are tied by number: the offer holds the first column of the
    // package row. Column 14 is quoted from the offer itself.
    EXPECT_EQ(packed.Last("Store_Normal", 3),
              Cells(fmt::format("4 0  -2 0 0 0  {} BossTickets -1 2 4 {} 2", package[0], offer[14])));
    // A reward takes three columns. Speed 3 for 7200 s becomes 3 1 7200, with the speed written as
    // 1, Gold 60 becomes 0 2 60, and the free third place is -1 -1 0.
    EXPECT_EQ(Fields(package.begin() + 1, package.begin() + 10), Cells("3 1 7200  0 2 60  -1 -1 0"));
    EXPECT_EQ(packed.English(offer[2]), "Speed ×3 for 2 h, {0} gold");
}

TEST(TableStep, AChainEndsInARowThatIsNeverClaimed)
{
    const Packed packed({{"Achievement", "", "Videos,3 8,Diamond 10,5\n"}});
    const std::vector<Fields> rows = packed.Rows("Achievement");
    // Two goals make three rows, the third being the end of the chain.
    const size_t start = rows.size() - 3;
    const auto tail = [&rows](size_t row) { return Fields(rows[row].begin() + 3, rows[row].end()); };

    // The first row is marked True and each row names the next. The prize starts at 10 and grows
    // by 5 a goal, so goal 8 gives 15. The end row points to -1 and repeats the last goal and
    // prize.
    EXPECT_EQ(tail(start), Cells(fmt::format("True {} 2 3 1 10", start + 1)));
    EXPECT_EQ(tail(start + 1), Cells(fmt::format("False {} 2 8 1 15", start + 2)));
    EXPECT_EQ(tail(start + 2), Cells("False -1 2 8 1 15"));
}

TEST(TableStep, CurvesAndRangesAreUnrolled)
{
    // The rows put right below the headers are the ones the curves are taken from. The 9 before
    // the first amount in NewAccount raises it, as the build also holds that amount against the
    // cost of twenty fairy levels.
    const Packed packed({{"Player_Lv", "square\n", "square\n3,100,10,2\n"},
                         {"Fairy", "costGrowth\n", "costGrowth\n3,10,100,10%,2,50%\n"},
                         {"Tower", "", "101-103,4,Diamond 7,2\n"},
                         {"Ep_Zone", "", "Tower,101-103,0-4,Mimic 3\n"},
                         {"NewAccount", "amount=\"", "amount=\"9"}});

    // Each level costs 100 + 10 n + 2 n²: level 1 gives 112, and level 2 gives 100 + 20 + 8 = 128.
    EXPECT_THAT(packed.Rows("Player_Lv"), ElementsAre(Cells("0 100"), Cells("1 112"), Cells("2 128")));
    // The last of three fairy levels is number 2: 100 × 1.1² is 121, and 2 × 1.5² is 4.5, rounded
    // up to 5.
    EXPECT_EQ(packed.Last("Fairy", 0), Cells("2 10 121 5"));
    // The prize grows by 2 a floor, so the third one gives 7 + 2 × 2 = 11.
    EXPECT_EQ(packed.Last("Tower", 0), Cells("103 4 0 1 11"));
    // The ranges end with floor 103 and zone 4. Enemy places left free are filled with -1 0.
    EXPECT_EQ(packed.Last("Ep_Zone", 1), Cells("3 103 4  72 3 -1 0 -1 0 -1 0 -1 0"));
}

TEST(TableStep, RefusesWhatTheGameWouldTripOver)
{
    struct Fault {
        Edit edit;
        std::string place, reason;
    };
    // Each edit breaks one rule of sheets that are otherwise valid. The place may be another file
    // than the edited one: a hero moved to the build Grunt is blamed on Build.csv. Numbers are
    // chosen to cross a limit, as 5 + 4 enemies exceed eight and 3000000000 exceeds the 2147483647
    // of a signed 32-bit number. A line number is given only where the test pins it down.
    const std::vector<Fault> faults{
        {{"Episode", "OldMorel", "OldMoral"}, "Episode.csv:3:", "has no \"OldMoral\""},
        {{"Episode", "Honeydown,", "Whisperwood,"}, "Episode.csv:4:", "is taken"},
        {{"Channel", "Sunrise", "Sunset"}, "Channel.csv:4:", "\"ChannelSunsetName\" is missing"},
        {{"Hero", "Pip,Human", "Pip,Monster"}, "Hero.csv:", "no filter"},
        {{"Hero", "Pip,Human,Warrior,0", "Pip,Human,Warrior,3"}, "Hero.csv:", "0 to 2 stars"},
        {{"Hero", "Pip,Human,Warrior,0,Fighter", "Pip,Human,Warrior,0,Grunt"}, "Build.csv:", "cost must be above 0"},
        {{"Hero", "Aldric,Human,Warrior,1", "Aldric,Human,Warrior,0"}, "Hero.csv:", "no skill button"},
        {{"Hero", ",Summon,", ",Temple,"}, "Hero.csv:", "nothing gives this hero"},
        {{"Skill", "Defense 20%", "Damage 20%"}, "Skill.csv:", "does nothing here"},
        {{"Stage", "", "20,no,Fight\n"}, "Stage.csv:", "must come last"},
        {{"Ep_Zone", "Stage,Honeydown,0 4 8", "Stage,Honeydown,0 4"},
         "Ep_Zone.csv:",
         "Stage 1 has no enemies in zone 8"},
        {{"Ep_Zone", "Mosstusk 1", "Mosstusk 5; Capling 4"}, "Ep_Zone.csv:", "at most eight"},
        {{"Tower", "", "101,4,Diamond 1,0\n"}, "Ep_Zone.csv:", "Tower 101 has no enemies"},
        {{"Dungeon", "Sun Mon Tue", "Sun Mon"}, "Dungeon.csv:", "open every day"},
        {{"Raid", "", "Late,Easy,20,0,Satchel,GroveEasy,0%\n"}, "Raid.csv:", "at least 21"},
        {{"Temple", "Ignatia", "Rook"}, "Temple.csv:", "hero row 29"},
        {{"Temple", "12 9 8 6 3", "12 9 8 6 2"}, "Temple.csv:", "12 9 8 6 3"},
        {{"Temple", "Ignatia,", "Ignatia,1"}, "Temple.csv:", "five offerings"},
        {{"Item", "\nGold,", "\nCoin,"}, "Item.csv:", "row 2 as Gold"},
        {{"Item", "Stardust,Material", "Stardust,Currency"}, "Item.csv:", "nothing takes"},
        {{"ArtifactGrade", "Dawnstone 4,2", "Dawnstone 4,3"}, "ArtifactGrade.csv:", "must be even"},
        {{"Artifact", "Saucepan,4", "Saucepan,3-4"}, "Artifact.csv:", "temples' prize"},
        {{"RewardBox", "", "Empty\n"}, "RewardBox.csv:", "puts nothing"},
        {{"RewardGroup", "", "Satchel,Box Satchel,1\n"}, "RewardGroup.csv:", "gives no Box"},
        {{"Attendance", "\n31,", "\n#"}, "Attendance.csv:", "lacks day 31"},
        {{"ChargedItem", "Arena,5,", "Arena,5,9"}, "ChargedItem.csv:", "less than an hour"},
        {{"Quest", "Diamond 50", "Diamond 3000000000"}, "Quest.csv:", "32-bit"},
        {{"Quest", "HereAgain,Rebirths", "HereAgain,Videos"}, "Quest.csv:", "has a chain of it"},
        {{"Achievement_Period", "Daily,Hours", "Weekly,Hours"}, "Achievement_Period.csv:", "daily goal of Hours"},
        {{"Achievement", "\nBestFloor,", "\n#"}, "Achievement.csv:", "chain of BestFloor"},
        {{"Achievement", "Rebirths,1 ", "Rebirths,"}, "Achievement.csv:", "after the first rebirth"},
        {{"Gacha", "", "Promised,Hero Faye,1\n"}, "Gacha.csv:", "a fourth hero"},
        {{"Store_Normal", "Elevenfold 11", "Elevenfold 10"}, "Store_Normal.csv:", "1 and 11 draws"},
        {{"NewAccount", "amount=\"", "amount=\"0."}, "NewAccount.xml:", "twenty fairy levels"},
        {{"Player_Skill", "Whetstone,Normal,1,", "Whetstone,Normal,99,"}, "Player_Skill.csv:", "top of the Normal tab"},
        {{"Player_Skill", "BattleGold", "KeptStages"}, "Player_Skill.csv:", "five rebirths"},
    };
    for (const auto& [edit, place, reason] : faults) {
        SCOPED_TRACE(edit.file + ": " + edit.to);
        // The init capture gives the lambda an ordinary reference to the structured binding. The
        // slash before the place makes the full file name count, so that ChargedItem.csv cannot
        // pass for Item.csv.
        EXPECT_THAT([&edit = edit] { Packed({edit}); },
                    testing::ThrowsMessage<engine::ContentError>(
                        AllOf(StartsWith("content/"), HasSubstr('/' + place), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace pack
