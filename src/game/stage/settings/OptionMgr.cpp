/*
 * Runs the settings popup, where most clicks pass through AfterClick to a small method or a
 * platform call. Preferences are the single source of what is shown: a handler changes them and
 * SetScreen reads them back. Account changes close the popup and restart the game, since the login
 * that follows picks up the stored account.
 */
#include "game/stage/settings/OptionMgr.h"

#include "engine/device/Platform.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/meta/quest/QuestMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "game/server/SignIn.h"
#include "game/server/TermMgr.h"
#include "game/stage/hub/AfterClick.h"
#include "game/stage/hub/BottomUIMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"
#include "text/hub.h"
#include "text/title.h"
#include "wire/Encoding.h"

namespace game {

namespace {

// In UTF-16 units, as RedeemCoupon counts them.
constexpr size_t CouponLength = 16;
constexpr auto NewsPage = "https://evermarch.example/news";

}  // namespace

void OptionMgr::Bind(ui::Layout& /*layout*/)
{
    BindVolume("Effects", SoundGroup::Effects);
    BindVolume("Music", SoundGroup::Music);

    AddHandler("Click_Close", &OptionMgr::Click_Close);
    AddHandler("Click_CameraShakeOnOff", AfterClick([this] { ToggleCameraShake(); }));
    AddHandler("Click_Language", AfterClick([this] { NextLanguage(); }));
    // The restart is handed over as a callback, so it waits for the sign-in to report back.
    AddHandler("Click_GameCenter",
               AfterClick([this] { SignIn::WithGamesService(Guarded(&OptionMgr::CloseAndRestart)); }));
    AddHandler("Click_Facebook",
               AfterClick([this] { SignIn::WithSocialNetwork(Guarded(&OptionMgr::CloseAndRestart)); }));
    AddHandler("Click_LogOut", AfterClick([this] { LogOut(); }));
    AddHandler("Click_Out", AfterClick([this] { AskToWithdraw(); }));
    AddHandler("Click_Copy", AfterClick([] { GetPlatform().device.CopyToClipboard(Prefs().GetLoginID()); }));
    AddHandler("Click_Term", AfterClick([] { TermMgr::Instance()->Show(TermMgr::Mode::ReadOnly); }));
    AddHandler("Click_Coupon", AfterClick([this] { RedeemCoupon(); }));
    AddHandler("Click_Prologue", AfterClick([this] { ReplayPrologue(); }));
    AddHandler("Click_Twitter", AfterClick([] { GetPlatform().device.OpenUrl(NewsPage); }));
}

// Ties a slider to the stored volume of a sound group, writing it on each change. The handler
// keeps the group's view and not a copy of the text, so the name passed in must outlive the popup,
// as a constant does; the slider's name is needed only during this call.
void OptionMgr::BindVolume(std::string_view slider, std::string_view group)
{
    const auto volume = GetLayout().Get<ui::Slider>(slider);
    volume->On(ui::Trigger::Change, [volume, group] { Prefs().SetSound(group, volume->GetValue()); });
}

void OptionMgr::Show()
{
    Open();
    SetScreen();
}

// Reads each control's state afresh, so it can be called after any change. The captions built here
// also have to be redone when the language changes.
void OptionMgr::SetScreen()
{
    const ui::Layout& layout = GetLayout();
    layout.Get<ui::Slider>("Effects")->SetValue(Prefs().GetSound(SoundGroup::Effects));
    layout.Get<ui::Slider>("Music")->SetValue(Prefs().GetSound(SoundGroup::Music));
    layout.Get("CameraShake/Mark")->SetActive(Prefs().GetCameraShakeOnOff());

    layout.Get<ui::Label>("Version")->SetText(Format("{0}         {1}", Text::Version, SystemMgr::GetVersion()));
    layout.Get<ui::Label>("Channel")->SetText(
        Format("{0}\n{1}", Text::ChannelCaption, Tables().GetChannelName(Player().GetChannel())));
    layout.Get<ui::Label>("LoginID")->SetText(Prefs().GetLoginID());

    // Exactly one of these two is visible: the guest's part or the linked account's.
    layout.Get("Guest")->SetActive(SignIn::IsGuest());
    layout.Get("Linked")->SetActive(!SignIn::IsGuest());
    layout.Get<ui::Sprite>("GameCenter/Icon")->SetSprite(SignIn::GamesServiceIcon());
    // That market allows no codes of our own.
    layout.Get("Coupons")->SetActive(!SignIn::UsesGameCenter());
}

void OptionMgr::ToggleCameraShake()
{
    Prefs().ToggleCameraShakeOnOff();
    SetScreen();
}

void OptionMgr::NextLanguage()
{
    // Steps through the languages in a ring: with three, index 2 goes to (2 + 1) % 3 = 0. The list
    // in the settings must not be empty, as the remainder divides by its size.
    Prefs().SetLanguage((Prefs().GetLanguage() + 1) % static_cast<int>(GetSettings().languages.size()));
    // Text already on the screen was made in the old language, so each visible part is redrawn
    // after the switch.
    Hub::Get().RedrawMainScreen();
    BottomUIMgr::Instance()->SetScreen();
    // The guide quest's panel lies on the main screen too, and would keep its step's name in the old language.
    if (QuestMgr* quest = QuestMgr::Instance())
        quest->SetScreen();
    SetScreen();
}

void OptionMgr::CloseAndRestart()
{
    Close();
    System().Restart();
}

void OptionMgr::LogOut()
{
    HeroAndFairyMgr::ResetUp();
    Click_Close();
    // The stored account must be gone before the restart, or the next login would use it again.
    SignIn::Forget();
    System().Restart();
}

void OptionMgr::AskToWithdraw()
{
    HeroAndFairyMgr::ResetUp();
    const auto withdraw = [this] {
        Click_Close();
        Network().Out();
    };
    // Closing and withdrawing wait inside the callback, so neither happens unless the player
    // agrees.
    AskToConfirmLoss(Text::WithdrawQuestion, Guarded(withdraw));
}

void OptionMgr::RedeemCoupon()
{
    const std::string& code = GetLayout().Get<ui::TextInput>("Code")->GetValue();
    // Only the length is checked here, and the server judges the code itself. The count differs
    // from code.size() once a character takes more than one byte.
    if (wire::Utf16Length(code) == CouponLength)
        Network().CheckCoupon(code);
    else
        ShowMessage(Text::CouponInvalid);
}

void OptionMgr::ReplayPrologue()
{
    Click_Close();
    Hub::Get().HideBar();
    System().MoveScene(SceneName::Prologue);
}

}  // namespace game
