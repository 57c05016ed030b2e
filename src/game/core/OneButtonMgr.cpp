/*
 * Fills and shows the single message popup of the game. The Show overloads all end in Fill, which
 * swaps the text, the callback and the reward's picture, and those with a reward may then start
 * the countdown. The button, the back key and the countdown leave through Click_Close, which hides
 * the popup and runs the callback once. The free functions at the end wrap this for the usual
 * notice with an OK button.
 */
#include "game/core/OneButtonMgr.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/ItemId.h"
#include "game/core/RewardPicture.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "text/common.h"

#include <cmath>

namespace game {

void OneButtonMgr::Bind(ui::Layout& layout)
{
    m_Button = layout.Get<ui::Label>("Ok");
    AddHandler("Click_Close", &OneButtonMgr::Click_Close);
}

void OneButtonMgr::Show(Callback onFinished, TextId button, TextId title, TextId info)
{
    Fill(std::move(onFinished), button, title, GetText(info), nullptr);
}

void OneButtonMgr::Show(Callback onFinished, TextId button, const std::string& info)
{
    Fill(std::move(onFinished), button, Text::Notice, info, nullptr);
}

// The reward is taken by value, so rounding leaves the caller's untouched: an item count of 2.6 is
// shown as 3. The overload that takes a finished string shows the count as it comes.
void OneButtonMgr::Show(Callback onFinished, TextId button, TextId title, TextId info, Reward reward, int seconds)
{
    // Gold has a notation of its own, which cuts instead of rounding.
    if (reward.type == RewardType::Item && reward.id != ItemId::Gold)
        reward.count = std::round(reward.count);
    Show(std::move(onFinished), button, title, GetText(info), reward, seconds);
}

void OneButtonMgr::Show(Callback onFinished, TextId button, TextId title, const std::string& info, const Reward& reward,
                        int seconds)
{
    // Fill stops any running countdown, so the new one has to start after it.
    Fill(std::move(onFinished), button, title, info, &reward);
    if (seconds > 0)
        StartRoutine("CloseTimer", CloseTimer(seconds));
}

void OneButtonMgr::Click_Close()
{
    PlayClick();
    // The popup is shut and its countdown stopped before the callback runs, because the callback
    // may show another message here. In the other order, this would close that message or stop its
    // countdown.
    Close();
    StopRoutine("CloseTimer");
    // The member is emptied before the call, so a callback stored by a message that is shown from
    // within survives, and a second close runs nothing.
    if (const Callback onFinished = std::exchange(m_OnFinished, nullptr))
        onFinished();
}

void OneButtonMgr::Fill(Callback onFinished, TextId button, TextId title, const std::string& info, const Reward* reward)
{
    Open();
    // A countdown left from the message being replaced would otherwise go on rewriting the button
    // and then close this one.
    StopRoutine("CloseTimer");
    m_OnFinished = std::move(onFinished);

    const ui::Layout& layout = GetLayout();
    m_Button->SetText(GetText(button));
    layout.Get<ui::Label>("Title")->SetText(GetText(title));
    // A null reward selects the plain panel, any other the prize panel, and the info text goes to
    // the label of whichever shows.
    layout.Get("Plain")->SetActive(!reward);
    layout.Get("Prize")->SetActive(reward);
    layout.Get<ui::Label>(reward ? "Prize/Info" : "Plain/Info")->SetText(info);
    if (!reward)
        return;

    const RewardPicture picture = PictureOf(*reward);
    layout.Get<ui::Sprite>("Icon")->SetSprite(picture.sprite);
    layout.Get<ui::Texture>("Face")->SetTexture(picture.portrait);
    layout.Get<ui::Label>("Amount")->SetText(picture.amount);
    layout.Get<ui::View>("Effect")->Find<ParticleSystem>()->Play();
    PlaySound(Fx::Reward);
}

Routine OneButtonMgr::CloseTimer(int seconds)
{
    // With 3 seconds the button reads 3, 2 and 1, each for a second, in place of the caption that
    // Fill gave it. Then the popup closes as if clicked, with sound and callback.
    for (; seconds > 0; --seconds) {
        m_Button->SetText(Format(Text::ClosesIn, seconds));
        co_await RealSeconds(1);  // keeps counting while the game is paused
    }
    Click_Close();
}

void ShowMessage(TextId info, Callback onFinished)
{
    ShowMessage(GetText(info), std::move(onFinished));
}

void ShowMessage(const std::string& info, Callback onFinished)
{
    OneButtonMgr::Instance()->Show(std::move(onFinished), Text::Ok, info);
}

void ShowReward(TextId info, const Reward& reward, Callback onFinished)
{
    OneButtonMgr::Instance()->Show(std::move(onFinished), Text::Ok, Text::Notice, info, reward);
}

}  // namespace game
