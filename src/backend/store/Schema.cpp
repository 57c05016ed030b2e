/*
 * Brings a database to the one table layout this server works with, or refuses it. PrepareSchema
 * reads the stored version to tell a new database from one already laid out, and only a new one
 * goes on to LayOut, which builds its statements from the two lists of tables. The same text runs
 * on SQLite and PostgreSQL, so columns keep to BIGINT, DOUBLE PRECISION and TEXT, which both
 * stores can read back into a Value.
 */
#include "backend/Content.h"
#include "backend/store/Stores.h"

#include <fmt/core.h>

#include <stdexcept>

namespace backend {
namespace {

// Compared for equality, with no conversion between layouts: were this 2, a database that holds 1
// would be refused, not altered.
constexpr int SchemaVersion = 1;

constexpr std::array SharedTables{
    // Numbers are never given out twice, so a device that is left over cannot reach a later account.
    "CREATE TABLE Counter (nextAccount BIGINT)",

    // A login id or a device id is all it takes to play an account, so only their digests are kept.
    R"(CREATE TABLE Account (
        id BIGINT PRIMARY KEY, loginType TEXT, loginDigest TEXT, deviceDigest TEXT, channel BIGINT,
        firstDay BIGINT, lastDay BIGINT, attendance BIGINT, nextMail BIGINT,
        UNIQUE (loginType, loginDigest)))",

    // How many standings lie in each range of scores; see Leaderboard.
    R"(CREATE TABLE Tally (
        board BIGINT, season BIGINT, channel BIGINT, shift BIGINT, bucket BIGINT, players BIGINT,
        PRIMARY KEY (board, season, channel, shift, bucket)))",
};

// A table whose rows belong to an account and go with it. Tables that the game writes bear the names of the
// protocol, and so do their columns.
struct OwnedTable {
    std::string_view name;
    std::string_view key;  // the key's columns, "account" first
    // Leaves out account, which LayOut puts in front. A column without a DEFAULT, such as
    // HeroSlot0 in T_Player, has to be given in the INSERT, or it would hold a NULL, which Value
    // cannot express.
    std::string_view columns;
};

constexpr auto OwnedTables = std::to_array<OwnedTable>({
    {"T_Player", "account", R"(
        Name TEXT, Lv BIGINT DEFAULT 0, Exp BIGINT DEFAULT 0, Quest BIGINT DEFAULT 0, Temple BIGINT DEFAULT -1,
        Stage BIGINT DEFAULT 0, Floor BIGINT DEFAULT 0, Resurrection BIGINT DEFAULT 0,
        Dungeon BIGINT DEFAULT 0, Tower BIGINT DEFAULT 0, AutoSkill DOUBLE PRECISION DEFAULT 0,
        PlaySpeed BIGINT DEFAULT 1, PlaySpeedTime DOUBLE PRECISION DEFAULT 0,
        Fairy BIGINT DEFAULT 0, FairyLv BIGINT DEFAULT 0, FairyWorkTime DOUBLE PRECISION DEFAULT 0,
        HeroSlot0 BIGINT, HeroSlot1 BIGINT, HeroSlot2 BIGINT, HeroSlot3 BIGINT,
        T_HeroSlot0 BIGINT DEFAULT -1, T_HeroSlot1 BIGINT DEFAULT -1,
        T_HeroSlot2 BIGINT DEFAULT -1, T_HeroSlot3 BIGINT DEFAULT -1)"},
    {"T_AchievementChecker", "account, A_Category, A_Num", "A_Category BIGINT, A_Num BIGINT, A_Checker BIGINT"},
    {"T_AchievementValue", "account, A_Category, A_Type", "A_Category BIGINT, A_Type BIGINT, A_Value DOUBLE PRECISION"},
    {"T_Artifact", "account, A_IDX", "A_IDX BIGINT, A_Type BIGINT, A_Enchant BIGINT, A_Awaken BIGINT, A_Equip BIGINT"},
    {"T_ChargedItem", "account, CI_IDX", "CI_IDX BIGINT, CI_Cnt BIGINT, CI_Time DOUBLE PRECISION"},
    {"T_Connection", "account, C_IDX", "C_IDX BIGINT"},
    {"T_Dungeone", "account, D_ContentType", "D_ContentType BIGINT, D_EntranceCount BIGINT, D_BuyCount BIGINT"},
    {"T_EventCheck", "account, E_IDX", "E_IDX BIGINT, E_Check BIGINT"},
    {"T_EventValue", "account, E_Type", "E_Type BIGINT, E_Value BIGINT"},
    {"T_ExplorationHero", "account, EH_IDX, EH_Hero", "EH_IDX BIGINT, EH_Hero BIGINT"},
    {"T_ExplorationTime", "account, ET_IDX", "ET_IDX BIGINT, ET_Time DOUBLE PRECISION"},
    {"T_Hero", "account, H_IDX", "H_IDX BIGINT, H_Lv BIGINT, H_Grade BIGINT, H_Awaken BIGINT"},
    {"T_Mail", "account, M_IDX", R"(
        M_IDX BIGINT, M_Name BIGINT, M_Info BIGINT, M_Time DOUBLE PRECISION,
        M_ItemType BIGINT, M_ItemIDX BIGINT, M_ItemValue BIGINT)"},
    {"T_PackageLog", "account, entry", R"(
        entry BIGINT, logged DOUBLE PRECISION, P_IDX BIGINT, P_MarketType BIGINT, P_ProductID TEXT)"},
    {"T_PlayerSkill", "account, S_IDX", "S_IDX BIGINT, S_Enchant BIGINT"},
    {"T_ResetItem", "account, RI_IDX", "RI_IDX BIGINT, RI_Value BIGINT, RI_Reset BIGINT"},
    {"T_Resource", "account, R_IDX", "R_IDX BIGINT, R_Cnt DOUBLE PRECISION"},
    {"T_ResurrectionLog", "account, entry", R"(
        entry BIGINT, logged DOUBLE PRECISION, R_Stage BIGINT, R_AD BIGINT, R_Diamond BIGINT, R_Item DOUBLE PRECISION)"},
    {"T_SecretStore", "account, S_Tab, Num", "S_Tab BIGINT, Num BIGINT, S_Num BIGINT, S_Limit BIGINT, S_Cnt BIGINT"},
    {"T_StoreDaily", "account, PackageID", "PackageID BIGINT, SD_Cnt BIGINT"},
    {"T_Tutorial", "account, TutoName", "TutoName TEXT"},

    {"Colosseum", "account", R"(
        season BIGINT DEFAULT 0, wins BIGINT DEFAULT 0, battles BIGINT DEFAULT 0, announcedSeason BIGINT DEFAULT 0,
        hero0 BIGINT DEFAULT -1, hero1 BIGINT DEFAULT -1, hero2 BIGINT DEFAULT -1, hero3 BIGINT DEFAULT -1)"},
    {"FairyAlbum", "account, fairy", "fairy BIGINT, place BIGINT"},
    {"Opponent", "account, opponent", "opponent BIGINT, season BIGINT"},
    {"RedeemedCoupon", "account, codeDigest", "codeDigest TEXT"},
    {"SeasonResult", "account, board", "board BIGINT, season BIGINT, place BIGINT, score BIGINT, players BIGINT"},
    {"Standing", "account, board, season", "board BIGINT, season BIGINT, channel BIGINT, score BIGINT"},
});

void LayOut(Transaction& db)
{
    // Account has to exist before the owned tables, whose foreign keys refer to it.
    for (const std::string_view statement : SharedTables)
        db.Run(statement);
    // T_Connection, for example, gets the columns account and C_IDX and the key (account, C_IDX).
    // The text has to begin with CREATE TABLE exactly so, because the SQLite store looks for that
    // and for PRIMARY KEY before it adds WITHOUT ROWID.
    for (const auto& [name, key, columns] : OwnedTables)
        db.Run(
            fmt::format("CREATE TABLE {} (account BIGINT REFERENCES Account ON DELETE CASCADE, {}, PRIMARY KEY ({}))",
                        name, columns, key));
    // The primary key starts with account, so it cannot serve a ranking. Here one board, season
    // and channel runs from the highest score down, with ties by ascending account: scores 50, 90
    // and 50 of accounts 7, 9 and 3 come in the order 9, 3, 7.
    db.Run("CREATE INDEX StandingByScore ON Standing (board, season, channel, score DESC, account)");
    db.Run("INSERT INTO Counter VALUES ($1)", FirstAccount);
    // Without this row the next start would enter LayOut again and fail on the first table, which
    // already exists.
    db.Run("INSERT INTO SchemaVersion VALUES ($1)", SchemaVersion);
}

}  // namespace

// Two servers may open one new PostgreSQL database together. The slower one can fail on a
// duplicate table; its transaction is then rolled back and run again from the top, where it finds
// the version row.
void PrepareSchema(Transaction& db)
{
    // The table has to exist before the SELECT, as a failed statement would abort the whole
    // transaction in PostgreSQL.
    db.Run("CREATE TABLE IF NOT EXISTS SchemaVersion (version BIGINT)");
    const std::optional<Row> found = db.Find("SELECT version FROM SchemaVersion");
    if (!found)
        LayOut(db);
    else if (const int version = found->front().Int(); version != SchemaVersion)
        throw std::runtime_error(
            fmt::format("the database has schema version {}, but this server knows only {}", version, SchemaVersion));
}

}  // namespace backend
