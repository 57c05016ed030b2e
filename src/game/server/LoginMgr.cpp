/*
 * Offers three ways to sign in, which all end in Close. Close does more than hide the popup: it
 * also starts the tables, so it must not run before an account has been settled.
 */
#include "game/server/LoginMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/server/SignIn.h"
#include "game/tables/CSVMgr.h"

namespace game {

void LoginMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Guest", &LoginMgr::Click_Guest);
    AddHandler("Click_GameCenter", &LoginMgr::Click_GameCenter);
    AddHandler("Click_Facebook", &LoginMgr::Click_Facebook);
}

void LoginMgr::Show()
{
    Open();
    GetLayout().Get<ui::Button>("GamesService")->SetText(GetText(SignIn::GamesServiceName()));
    GetLayout().Get<ui::Sprite>("GamesService/Icon")->SetSprite(SignIn::GamesServiceIcon());
}

void LoginMgr::Close()
{
    Popup::Close();
    Tables().SetCSV();
}

void LoginMgr::Click_Guest()
{
    PlayClick();
    // The guest sign-in is followed directly by Close, whereas the other two hand Close over as a
    // callback, so the popup stays open until they call it.
    SignIn::AsGuest();
    Close();
}

void LoginMgr::Click_GameCenter()
{
    PlayClick();
    SignIn::WithGamesService(Guarded(&LoginMgr::Close));
}

void LoginMgr::Click_Facebook()
{
    PlayClick();
    SignIn::WithSocialNetwork(Guarded(&LoginMgr::Close));
}

}  // namespace game
