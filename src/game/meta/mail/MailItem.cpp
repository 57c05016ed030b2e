/*
 * Draws one row of the mailbox and counts down its time. The row keeps no mail of its own: it
 * looks the record up in MailMgr by its number each time it needs it. Claiming an attachment and
 * throwing away an expired mail also go through MailMgr, which changes the record and refreshes
 * the list.
 */
#include "game/meta/mail/MailItem.h"

#include "engine/ui/Widgets.h"
#include "game/core/Guide.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/text/Numbers.h"
#include "game/meta/mail/MailMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/meta.h"

namespace game {

void MailItem::Bind(ui::Layout& row)
{
    m_Row = row;
    m_Reward = RewardIcon::In(row);
    m_TimeLeft = row.Get<ui::Label>("TimeLeft");
    AddHandler("Click_Receive", &MailItem::Click_Receive);
}

void MailItem::SetScreen()
{
    const MailRecord& mail = MailMgr::Instance()->GetMail(GetNum());
    // A box takes its name and description from the tables instead of the mail's own texts. A mail
    // without a reward is a notice, and its button speaks of reading.
    const bool isBox = mail.reward.type == RewardType::RewardBox;
    const bool isNotice = mail.reward.type == RewardType::None;

    m_Row->Get<ui::Label>("Name")->SetText(isBox ? Tables().GetRewardBoxName(mail.reward.id) : GetText(mail.title));
    m_Row->Get<ui::Label>("Info")->SetText(isBox ? Tables().GetRewardBoxDescription(mail.reward.id)
                                                 : GetText(mail.body));
    m_Row->Get<ui::Label>("Receive")->SetText(GetText(isNotice ? Text::MailRead : Text::Claim));
    m_Reward->Set(mail.reward);
    ShowTimeLeft();
}

void MailItem::Update()
{
    // Once the mail is gone, this number may stand for the next mail or for none, so the time is
    // not written after a reset.
    if (GetSecondsLeft() < 0)
        MailMgr::Instance()->ResetMail(GetNum());
    else
        ShowTimeLeft();
}

double MailItem::GetSecondsLeft() const
{
    return MailMgr::Instance()->GetMail(GetNum()).expiry - SystemMgr::GetTimestamp();
}

void MailItem::ShowTimeLeft()
{
    constexpr int Units = 3;
    // SetScreen comes here without a look at the expiry, so a mail that has just run out shows 0
    // and not a negative time.
    m_TimeLeft->SetText(GetDateTime(std::max(GetSecondsLeft(), 0.0), Units));
}

void MailItem::Click_Receive()
{
    PlayClick();
    MailMgr& mailbox = *MailMgr::Instance();
    if (mailbox.GetMail(GetNum()).reward.type == RewardType::None)
        ShowMessage(Text::RewardReceived);
    else
        ShowReward(Text::RewardReceived, mailbox.Receive(GetNum()));
    Guide::Get().Notify({Script::Attendance});
}

}  // namespace game
