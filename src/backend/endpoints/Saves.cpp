/*
 * Writes the changes that the game posts to an account's saved tables. The general endpoints read
 * a table name, let Among match it against the tables that this endpoint accepts, and leave the
 * writing to the SaveTable found. Some tables need more: a player's or an achievement's change can
 * also move a score on a Leaderboard, claims are checked against the game's content, and the two
 * logs are limited per day.
 */
#include "backend/SaveTable.h"
#include "backend/Seasons.h"
#include "backend/endpoints/Endpoints.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

constexpr int Gold = 2;
constexpr int BestStageCounter = 7;
constexpr int LongestProductId = 128;
// A rebirth or a purchase is logged once, and nobody makes a thousand of either in a day.
constexpr int MostLogsADay = 1'000;

const SaveTable& Among(std::initializer_list<const SaveTable*> tables, std::string_view name)
{
    // The list holds pointers, so found is a pointer to a pointer. The table returned is the
    // object itself, not a copy, which lets UpsertTable compare addresses.
    const auto* found = std::ranges::find(tables, name, &SaveTable::Name);
    if (found == tables.end())
        throw Refusal(UnknownTable);
    return **found;
}

int AsScore(double value)
{
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    // The fraction is cut off: 12.9 gives 12, and -1 gives 0.
    return static_cast<int>(std::clamp<double>(value, 0, HighestScore));
}

void ChooseChannel(Call& call)
{
    const int channel = call.fields.Read(RowOf("Channel", "Channel", 1)).Int();
    Leaderboard::MoveAll(call, channel);
    call.db.Run("UPDATE Account SET channel = $2 WHERE id = $1", call.account.id, channel);
}

void UpdatePlayer(Call& call)
{
    // Saves the columns first; the rest of the function deals with fields that also concern a
    // board.
    saves::Player.UpdateNamedColumns(call);

    Fields& fields = call.fields;
    if (fields.Has("Resurrection"))
        Leaderboard(call, Board::Rebirth).SetOwnScore(fields.Read(Integer("Resurrection")).Int());
    if (fields.Has("BattlePoint")) {
        // This is a gain, not a total: 30 on top of a score of 500 makes 530. The sum is taken as
        // a double so that it cannot overflow an int before AsScore limits it.
        const double gain = fields.Read(Integer("BattlePoint", 0, HighestScore)).Int();
        Leaderboard board(call, Board::BattlePoints);
        board.SetOwnScore(AsScore(board.OwnScore() + gain));
    }
    for (const auto& [rank, board] :
         {std::pair("C_Rank", Board::Colosseum), std::pair("B_Rank", Board::BattlePoints)}) {
        if (!fields.Has(rank))
            continue;
        // Read for its check alone: the game clears the rank to 0 once it has taken the season's
        // result, and no other value is accepted.
        fields.Read(Integer(rank, 0, 0));
        ClaimSeasonResult(call, board);
    }
}

// The game keeps a claim counter for each chain of permanent achievements and for each daily and weekly one.
void RequireAchievement(Call& call)
{
    // The category decides in which content table A_Num must be found, since the two kinds are
    // numbered in separate tables.
    const bool permanent =
        call.fields.Read(Integer("A_Category")).Int() == static_cast<int>(AchievementCategory::Permanent);
    call.fields.Read(RowOf(permanent ? "Achievement" : "Achievement_Period", "A_Num"));
}

void RankBestStage(Call& call)
{
    // Only this one counter of the permanent category feeds the stage board. Its value may be -1,
    // which AsScore turns into 0.
    if (call.fields.Read(Integer("A_Category")).Int() == static_cast<int>(AchievementCategory::Permanent) &&
        call.fields.Read(Integer("A_Type")).Int() == BestStageCounter)
        Leaderboard(call, Board::Stage).SetOwnScore(AsScore(call.fields.Read(Number("A_Value", -1)).Number()));
}

// The statement counts the account's entries since the time given.
void RequireRoomToday(Call& call, std::string_view countSince)
{
    // The day's number times its seconds gives the moment today began. The statement passed in
    // must take the account as $1 and that moment as $2, and return a single count.
    const auto dayStart = static_cast<double>(call.Today().number * Day::Seconds);
    if (call.db.Get(countSince, call.account.id, dayStart)[0].Long() >= MostLogsADay)
        throw Refusal("the log holds as many of today's entries as the game can make");
}

void LogRebirth(Call& call)
{
    const Row row = ReadRow(call.fields, std::array{Integer("R_Stage"), Integer("R_AD", 0, 1),
                                                    Integer("R_Diamond", 0, 1), Number("R_Item")});
    RequireRoomToday(call, "SELECT COUNT(*) FROM T_ResurrectionLog WHERE account = $1 AND logged >= $2");
    // The insert names no columns, so the values must follow the order in the table. Entries are
    // numbered per account: MAX is NULL for an empty log, which COALESCE turns into 0, so the
    // first entry is 1.
    call.db.Run(
        "INSERT INTO T_ResurrectionLog VALUES "
        "($1, (SELECT COALESCE(MAX(entry), 0) + 1 FROM T_ResurrectionLog WHERE account = $1), $2, $3, $4, $5, $6)",
        call.account.id, call.now, row[0], row[1], row[2], row[3]);
}

void LogPurchase(Call& call)
{
    const Row row = ReadRow(call.fields, std::array{RowOf("Package", "P_IDX"), Integer("P_MarketType"),
                                                    Text("P_ProductID", 0, LongestProductId)});
    RequireRoomToday(call, "SELECT COUNT(*) FROM T_PackageLog WHERE account = $1 AND logged >= $2");
    // Numbered like the rebirth log, from 1 for each account, and again dependent on the table's
    // column order.
    call.db.Run("INSERT INTO T_PackageLog VALUES "
                "($1, (SELECT COALESCE(MAX(entry), 0) + 1 FROM T_PackageLog WHERE account = $1), $2, $3, $4, $5)",
                call.account.id, call.now, row[0], row[1], row[2]);
}

}  // namespace

void UpdateTable(Call& call)
{
    const std::string name = call.fields.Read(NamedTable).Text();
    // T_Login stands for the choice of a channel here and is not looked up as a SaveTable.
    if (name == "T_Login")
        ChooseChannel(call);
    else if (name == saves::Player.Name())
        UpdatePlayer(call);
    else
        throw Refusal(UnknownTable);
}

void UpsertTable(Call& call)
{
    using namespace saves;
    const SaveTable& table =
        Among({&AchievementChecker, &AchievementValue, &ChargedItem, &Connection, &DungeonEntries, &EventCheck,
               &EventValue, &ExplorationTime, &PlayerSkill, &ResetItem, &SecretStore, &StoreDaily, &Tutorial},
              call.fields.Read(NamedTable).Text());
    // Checked before the write, so a claim for an achievement that the content does not know
    // leaves nothing behind.
    if (&table == &AchievementChecker)
        RequireAchievement(call);
    table.Upsert(call);
    // The board follows once the counter itself has been written.
    if (&table == &AchievementValue)
        RankBestStage(call);
}

void InsertTable(Call& call)
{
    const std::string name = call.fields.Read(NamedTable).Text();
    call.fields.Skip(Integer("Log", 0, 1));
    if (name == "T_ResurrectionLog")
        LogRebirth(call);
    else if (name == "T_PackageLog")
        LogPurchase(call);
    else
        Among({&saves::ExplorationHero}, name).Upsert(call);
}

void DeleteTable(Call& call)
{
    Among({&saves::Artifacts, &saves::ExplorationHero, &saves::Mail}, call.fields.Read(NamedTable).Text()).Delete(call);
}

void UpdateHero(Call& call)
{
    call.fields.Skip(Integer("H_Log", -1));
    saves::Heroes.Upsert(call);
}

void UpdateArtifact(Call& call)
{
    call.fields.Skip(Integer("A_Log"));
    saves::Artifacts.Upsert(call);
}

// The game drops a change that waits behind a newer one, so the change alone says nothing.
void UpsertResource(Call& call)
{
    const Value item = call.fields.Read(RowOf("item", "R_IDX"));
    const double before = call.fields.Read(Number("R_CntPrev")).Number();
    // R_Cnt is the change and R_CntPrev the amount before it: 100 and -30 store 70. The lower
    // bound of -100 keeps the result from going below zero, which is why R_CntPrev has to be read
    // first.
    const double amount = before + call.fields.Read(Number("R_Cnt", -before)).Number();
    // Two finite numbers can still add up to infinity, which must not be stored as an amount.
    if (!std::isfinite(amount))
        throw Refusal("R_Cnt is out of range");
    saves::Resource.Put(call, {item, amount});
}

void ResetResource(Call& call)
{
    // Touches the one row for Gold; other resources keep their amounts.
    saves::Resource.Put(call, {Gold, 0.0});
}

void ResetHero(Call& call)
{
    call.db.Run("UPDATE T_Hero SET H_Lv = 0 WHERE account = $1", call.account.id);
}

void UpdateFairy(Call& call)
{
    // The game sends the whole album, so the old one goes first; an empty list leaves it empty.
    call.db.Run("DELETE FROM FairyAlbum WHERE account = $1", call.account.id);
    // The place advances even when a duplicate is not inserted. A list of 5, 5, 9 stores 5 at
    // place 0 and 9 at place 2; Login only sorts by place, so the gap does no harm.
    for (int place = 0; const Value& fairy : call.fields.ReadList(RowOf("FairyAlbum", "FairyAlbums")))
        call.db.Run("INSERT INTO FairyAlbum (account, fairy, place) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                    call.account.id, fairy, place++);
}

}  // namespace backend
