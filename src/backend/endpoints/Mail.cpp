/*
 * Lists, stores and changes an account's mail. SelectMail and InsertMail delete expired mails
 * themselves before they go on, so these are neither shown nor counted against MostMails.
 * UpdateMail may lower the amount that a mail holds but not raise it.
 */
#include "backend/SaveTable.h"
#include "backend/endpoints/Endpoints.h"

#include <nlohmann/json.hpp>

// Each account numbers its own mail, so no id can name another's.
namespace backend {
namespace {

// In seconds like call.now, to which it is added.
constexpr double Lifetime = 30 * Day::Seconds;
// The game mails a few dozen rewards a day at most, and each lasts 30 days.
constexpr int MostMails = 1'000;
constexpr Member MailboxKind = Integer("M_Type", 0, 0);

void DropExpired(Call& call)
{
    // M_Time is the moment of expiry, not of sending; a mail whose time is exactly now is dropped.
    call.db.Run("DELETE FROM T_Mail WHERE account = $1 AND M_Time <= $2", call.account.id, call.now);
}

}  // namespace

void SelectMail(Call& call)
{
    call.fields.Skip(MailboxKind);
    DropExpired(call);
    call.reply["Mail"] = saves::Mail.List(call);
}

void InsertMail(Call& call)
{
    Fields& fields = call.fields;
    fields.Skip(MailboxKind);
    const Reward reward{.type = static_cast<RewardType>(fields.Read(Integer("M_ItemType", -1)).Int()),
                        .id = fields.Read(Integer("M_ItemIDX", -1)).Int(),
                        .amount = fields.Read(Integer("M_ItemValue")).Int()};
    if (!call.content.IsSound(reward))
        throw Refusal("the attachment is no reward");

    // Must precede the count, or a mailbox full of expired mails would refuse new ones.
    DropExpired(call);
    if (call.db.Get("SELECT COUNT(*) FROM T_Mail WHERE account = $1", call.account.id)[0].Long() >= MostMails)
        throw Refusal("the mailbox holds as many mails as the game can send");
    // RETURNING sees the row after the update, hence the - 1: with nextMail at 5, the mail gets 5
    // and 6 is stored. Since the counter does not depend on the mails present, deleting one does
    // not free its number here.
    const Row id =
        call.db.Get("UPDATE Account SET nextMail = nextMail + 1 WHERE id = $1 RETURNING nextMail - 1", call.account.id);
    saves::Mail.Put(call, {id[0], fields.Read(Integer("M_Name")), fields.Read(Integer("M_Info")), call.now + Lifetime,
                           reward.type, reward.id, reward.amount});
}

// The game has opened one of several reward boxes.
void UpdateMail(Call& call)
{
    if (call.fields.Read(NamedTable).Text() != saves::Mail.Name())
        throw Refusal(UnknownTable);
    const Row row = ReadRow(call.fields, std::array{Integer("M_IDX"), Integer("M_ItemValue")});
    const std::optional<Row> held =
        call.db.Find("SELECT M_ItemValue FROM T_Mail WHERE account = $1 AND M_IDX = $2", call.account.id, row[0]);
    // Of a mail holding 10, the game may leave 10 or 7 but not 11. A mail that is no longer there
    // is no error: the update below then matches no row.
    if (held && row[1].Int() > held->front().Int())
        throw Refusal("M_ItemValue is more than the mail holds");
    call.db.Run("UPDATE T_Mail SET M_ItemValue = $3 WHERE account = $1 AND M_IDX = $2", call.account.id, row[0],
                row[1]);
}

}  // namespace backend
