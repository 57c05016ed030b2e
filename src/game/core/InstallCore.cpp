/*
 * Builds the core floor of the game in two steps, first the managers and then the stock popups,
 * each on a child node of the given parent. The popups lean on the managers: opening one registers
 * it with PopupMgr, and captions come from Texts, so InstallCoreManagers has to run first.
 */
#include "game/core/InstallCore.h"

#include "engine/ui/Canvas.h"
#include "game/core/ConfigMgr.h"
#include "game/core/FadeMgr.h"
#include "game/core/LoadingMgr.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PopupMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/QuitMgr.h"
#include "game/core/ResourceMgr.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/core/text/Texts.h"

namespace game {

void InstallCoreManagers(Node& parent)
{
    AddManager<SystemMgr>(parent, "System");
    AddManager<ResourceMgr>(parent, "Resources");
    AddManager<PopupMgr>(parent, "Popups");
    AddManager<ConfigMgr>(parent, "Config").LoadConfig();
    // LoadPrefs passes the stored volumes on through Resources(), so ResourceMgr has to exist by
    // now.
    AddManager<PrefsMgr>(parent, "Prefs").LoadPrefs();

    auto& texts = AddManager<Texts>(parent, "Texts");
    texts.LoadSystemMsg();
    texts.LoadWord();
}

void InstallCorePopups(Node& parent)
{
    // Texts is looked up anew on each call, so the localiser holds no pointer of its own.
    ui::Canvas::Current().SetLocaliser([](std::string_view key) { return Texts::Instance()->Find(key); });

    AddManager<FadeMgr>(parent, "Fade");
    AddPopup<LoadingMgr>(parent, "core/Loading", BackKey::Ignored);
    AddPopup<WaitingMgr>(parent, "core/Waiting", BackKey::Ignored);
    AddPopup<OneButtonMgr>(parent, "core/Message");
    AddPopup<TwoButtonMgr>(parent, "core/Confirm");
    AddPopup<QuitMgr>(parent, "core/Quit");
}

}  // namespace game
