/*
 * Keeps the login type and id in the preferences as a pair, written together by Store. A guest is
 * stored at once, while the games service and the social network are asked first and stored when
 * they answer with a user id. Under development settings no service is asked, and ids from the
 * settings take the place of its answer.
 */
#include "game/server/SignIn.h"

#include "engine/device/Platform.h"
#include "game/core/ConfigMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "game/core/WaitingMgr.h"
#include "text/system/messages.h"

namespace game::SignIn {

namespace {

// GetMarket casts the configured number straight to this enum, so the values must keep matching
// the configuration.
enum class Market { PlayGames = 0, GameCenter = 1 };

constexpr std::string_view GuestType = "UUID";
constexpr std::string_view SocialType = "Facebook";

Market GetMarket()
{
    return static_cast<Market>(Config().GetMarketType());
}

void Store(std::string_view type, std::string_view id)
{
    Prefs().SetLoginType(type);
    Prefs().SetLoginID(id);
}

void StoreGamesAccount(std::string_view playGamesId, std::string_view gameCenterId)
{
    if (GetMarket() == Market::PlayGames)
        Store("GPGS", playGamesId);
    else if (GetMarket() == Market::GameCenter)
        Store("GameCenter", gameCenterId);
}

// Opens the waiting popup, and gives the answer that closes it again.
SignInAnswer AwaitUser(std::function<void(const std::string& userId)> onUser)
{
    WaitingMgr::Instance()->Show();
    return [onUser = std::move(onUser)](const std::optional<std::string>& userId) {
        // Closed before onUser runs, so that a popup opened by the callback is not affected.
        // Without a user id nothing more happens, and the stored login stays as it was.
        WaitingMgr::Instance()->Close();
        if (userId)
            onUser(*userId);
    };
}

}  // namespace

void AsGuest()
{
    Store(GuestType, GetPlatform().device.Identifier());
}

void WithGamesService(Callback signedIn)
{
    if (const Settings& settings = GetSettings(); settings.development) {
        StoreGamesAccount(settings.googleId, settings.gameCenterId);
        signedIn();
        return;
    }
    GetPlatform().services.games->Authenticate(AwaitUser([signedIn = std::move(signedIn)](const std::string& userId) {
        StoreGamesAccount(userId, userId);
        signedIn();
    }));
}

void WithSocialNetwork(Callback signedIn)
{
    const auto accept = [signedIn = std::move(signedIn)](const std::string& userId) {
        Store(SocialType, userId);
        signedIn();
    };
    const Settings& settings = GetSettings();
    // In development an empty facebookId leaves the login untouched and makes no callback.
    if (!settings.development)
        GetPlatform().services.social->LogIn({"email", "public_profile", "user_friends"}, AwaitUser(accept));
    else if (!settings.facebookId.empty())
        accept(settings.facebookId);
}

// The None type is what TitleUIMgr::LoginCheck looks for when it decides to offer the login choice
// again.
void Forget()
{
    Store(PrefsMgr::None, PrefsMgr::None);
}

bool IsGuest()
{
    return Prefs().GetLoginType() == GuestType;
}

bool UsesGameCenter()
{
    return GetMarket() == Market::GameCenter;
}

std::string_view GamesServiceIcon()
{
    return UsesGameCenter() ? "Icon_GameCenter" : "Icon_google";
}

SystemTextId GamesServiceName()
{
    return UsesGameCenter() ? SystemText::SignInGameCenter : SystemText::SignInPlayGames;
}

}  // namespace game::SignIn
