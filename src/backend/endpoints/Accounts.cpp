/*
 * Finds, creates and removes the account that a request acts for, and sets call.account for the
 * code that follows. SignIn looks for the login, then for the device's guest, and creates an
 * account if there is neither; Identify goes by the account's number and checks its device. Logins
 * and devices are compared as SHA-256 digests. The account's row is selected FOR UPDATE, so
 * requests for one account take turns.
 */
#include "backend/Leaderboard.h"
#include "backend/SaveTable.h"
#include "backend/endpoints/Endpoints.h"
#include "wire/Encoding.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int LongestId = 256;
constexpr Member Device = Text("UUID", 1, LongestId);

constexpr std::string_view Guest = "UUID";
constexpr std::array<std::string_view, 4> LoginTypes{Guest, "GPGS", "GameCenter", "Facebook"};

std::string DigestOf(Call& call, const Member& id)
{
    return wire::Sha256Hex(call.fields.Read(id).Text());
}

std::optional<Account> FindAccount(Call& call, std::string_view type, const std::string& login)
{
    const std::optional<Row> row =
        call.db.Find("SELECT id, channel FROM Account WHERE loginType = $1 AND loginDigest = $2 FOR UPDATE",
                     std::string(type), login);
    return row ? std::optional(Account{row->at(0).Long(), row->at(1).Int()}) : std::nullopt;
}

void Admit(Call& call, Account account)
{
    // Checked before call.account is set, so a blocked account does not become the caller.
    if (call.config.blocked.contains(account.id))
        throw TurnedAway{"Block"};
    call.account = account;
}

void CreateAccount(Call& call, const std::string& type, const std::string& login, const std::string& device)
{
    // With 7 in the counter, it becomes 8 and the account gets 7. The update locks the counter's
    // row, so two new accounts cannot get the same number.
    const std::int64_t id =
        call.db.Get("UPDATE Counter SET nextAccount = nextAccount + 1 RETURNING nextAccount - 1")[0].Long();
    // Put and Leaderboard take the account from the call, so it must be set before they are used
    // below.
    call.account = {.id = id};

    // With its last day long ago, the login that follows is the day's first.
    call.db.Run("INSERT INTO Account (id, loginType, loginDigest, deviceDigest, channel, firstDay, lastDay, "
                "attendance, nextMail) "
                "VALUES ($1, $2, $3, $4, 0, $5, 0, 0, 1)",
                id, type, login, device, call.Today().number);

    const NewAccount& start = call.content.newAccount;
    call.db.Run("INSERT INTO T_Player (account, Name, HeroSlot0, HeroSlot1, HeroSlot2, HeroSlot3) VALUES ($1, $2, $3, "
                "$4, $5, $6)",
                id, start.namePrefix + std::to_string(id), start.party[0], start.party[1], start.party[2],
                start.party[3]);
    call.db.Run("INSERT INTO Colosseum (account) VALUES ($1)", id);
    for (const Hero& hero : start.heroes)
        saves::Heroes.Put(call, {hero.row, 0, hero.grade, hero.awakening});
    for (const auto& [item, amount] : start.items)
        saves::Resource.Put(call, {item, amount});
    // A ticket's place in fullTickets is its CI_IDX, so the order of that list matters.
    for (int row = 0; const int tickets : call.content.fullTickets)
        saves::ChargedItem.Put(call, {row++, tickets, call.now});
    // In the order of Board, as Leaderboard asks of a request that changes several. A score of 0
    // enters the account, where no score would leave it off.
    for (const Board board : {Board::Stage, Board::Rebirth})
        Leaderboard(call, board).SetOwnScore(0);
}

}  // namespace

void Identify(Call& call)
{
    const std::int64_t id = call.fields.Read(Integer("IDX")).Long();
    const std::string device = DigestOf(call, Device);
    const std::optional<Row> row =
        call.db.Find("SELECT deviceDigest, channel FROM Account WHERE id = $1 FOR UPDATE", id);
    if (!row)
        throw Refusal("there is no such account");
    // SignIn stores the device of the latest login, so one that signed in earlier no longer
    // matches and is turned away.
    if (row->at(0).Text() != device)
        throw TurnedAway{"Overlap"};
    Admit(call, {id, row->at(1).Int()});
}

void SignIn(Call& call)
{
    const std::string type = call.fields.Read(Text("Type", 1, LongestId)).Text();
    const std::string login = DigestOf(call, Text("ID", 1, LongestId));
    const std::string device = DigestOf(call, Device);
    if (std::ranges::count(LoginTypes, type) == 0)
        throw Refusal("Type is no kind of login");
    // This makes a guest's login digest equal its device digest, which the search for the device's
    // guest below depends on.
    if (type == Guest && login != device)
        throw Refusal("a guest's ID is not its UUID");

    // The game links an account by logging in anew, so a new id takes over the device's guest.
    std::optional<Account> account = FindAccount(call, type, login);
    // The login itself goes first, so an id that has an account gets that one even on a device
    // with a guest of its own.
    if (!account)
        account = FindAccount(call, Guest, device);
    if (!account) {
        CreateAccount(call, type, login, device);
        return;
    }

    Admit(call, *account);
    // Writes only when one of the three differs. A guest signing in with GPGS has its type changed
    // from UUID here, and the device then has no guest to take over.
    call.db.Run("UPDATE Account SET loginType = $2, loginDigest = $3, deviceDigest = $4 "
                "WHERE id = $1 AND (loginType, loginDigest, deviceDigest) <> ($2, $3, $4)",
                account->id, type, login, device);
}

void Out(Call& call)
{
    // With no channel given, the caller is taken off the boards and entered on no others, while
    // the account's row still exists.
    Leaderboard::MoveAll(call, std::nullopt);
    call.db.Run("DELETE FROM Account WHERE id = $1", call.account.id);
}

}  // namespace backend
