/*
 * Holds a copy of the server's mail while the popup is open. Show empties it and sends the
 * request, and OnMailReceived fills it when the answer comes. Attachments are paid through the
 * player, and a removal is both sent to the server and made in m_Mail, after which SetScroll
 * brings the list and the note of an empty box up to date.
 */
#include "game/meta/mail/MailMgr.h"

#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/meta/mail/MailItem.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

void MailMgr::Bind(ui::Layout& layout)
{
    m_List = AddList<MailItem>("List");
    m_EmptyNote = layout.Get("Empty");
    AddHandler("Click_ReceiveAll", &MailMgr::Click_ReceiveAll);
    AddHandler("Click_Close", &MailMgr::Click_Close);
    Listen(Network().mailReceived, this, &MailMgr::OnMailReceived);
}

void MailMgr::Show()
{
    Open();
    Player().Badges().mail = false;
    m_Mail.clear();
    m_List->Fill(0);
    // The box is empty here because no answer has come yet, so the note waits for OnMailReceived.
    m_EmptyNote->SetActive(false);
    Network().SelectMail();
    Guide::Get().Notify({Script::Attendance});
}

void MailMgr::Close()
{
    ListPopup::Close();
    m_Mail.clear();
}

void MailMgr::OnMailReceived(const std::vector<MailRecord>& mail)
{
    // An answer that comes after the box was closed is dropped; the next Show asks again.
    if (!IsOpen())
        return;
    m_Mail = mail;
    SetScroll();
}

void MailMgr::SetScroll()
{
    m_List->Fill(static_cast<int>(m_Mail.size()));
    m_EmptyNote->SetActive(m_Mail.empty());
}

Reward MailMgr::Receive(int position)
{
    // A copy, because ResetMail erases the record before the attachment is returned.
    const Reward attachment = GetMail(position).reward;
    if (attachment.type == RewardType::RewardBox)
        return OpenBox(position);
    // A grant that fails leaves the mail in the box and answers with an empty reward.
    if (!Player().GrantReward(attachment, HeroLog::MailOrTower))
        return {};
    ResetMail(position);
    return attachment;
}

Reward MailMgr::OpenBox(int position)
{
    MailRecord& mail = m_Mail.at(position);
    const Reward drawn = Tables().DrawReward(mail.reward.id);
    if (drawn.type == RewardType::Item || drawn.type == RewardType::Hero || drawn.type == RewardType::Artifact)
        Player().GrantReward(drawn, HeroLog::RewardBox);

    if (mail.reward.count > 1) {
        // The count is lowered within the call, so the server and the copy here get the same
        // number: of three boxes one is opened and 2 are written. The last box takes the mail with
        // it.
        Network().UpdateMail(mail.id, --mail.reward.count);
        m_List->SetList();
    } else {
        ResetMail(position);
    }
    return drawn;
}

void MailMgr::ResetMail(int position)
{
    Network().DeleteMail(GetMail(position).id);
    m_Mail.erase(m_Mail.begin() + position);
    SetScroll();
}

void MailMgr::Click_ReceiveAll()
{
    PlayClick();
    bool paidAny = false;
    // Backwards, because an erase moves up the mails behind it, and those were already visited.
    for (auto position = std::ssize(m_Mail) - 1; position >= 0; --position) {
        const MailRecord& mail = m_Mail[position];
        if (mail.reward.type == RewardType::RewardBox)
            continue;
        if (mail.expiry >= SystemMgr::GetTimestamp())
            paidAny |= Player().GrantReward(mail.reward, HeroLog::MailOrTower);
        // An expired mail is removed too, but unpaid. The id is read before the erase, which ends
        // the life of the reference.
        Network().DeleteMail(mail.id);
        m_Mail.erase(m_Mail.begin() + position);
    }
    SetScroll();
    if (paidAny)
        ShowMessage(Text::RewardReceived);
}

}  // namespace game
