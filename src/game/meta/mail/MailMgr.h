#pragma once

#include "game/core/ScrollPopup.h"
#include "game/server/Replies.h"

namespace game {

// The mailbox. The server keeps the mail, and is asked for it each time the box is opened. A mail is paid
// out here, and then deleted there.
class MailMgr final : public ScrollPopup<MailMgr> {
public:
    void Bind(ui::Layout& layout) override;

    void Show();
    void Close() override;

    // Mails are named by their position in the list.
    const MailRecord& GetMail(int position) const { return m_Mail.at(position); }
    // Pays out an attachment, or one of its boxes, and answers with what the player got.
    Reward Receive(int position);
    void ResetMail(int position);

private:
    void OnMailReceived(const std::vector<MailRecord>& mail);
    void SetScroll();
    Reward OpenBox(int position);
    void Click_ReceiveAll();

    Handle<DynamicScroll> m_List;
    Handle<ui::Widget> m_EmptyNote;
    std::vector<MailRecord> m_Mail;
};

}  // namespace game
