/*
 * Leads to the lesser screens and puts badges on those with something new. The buttons are all
 * bound through AddEntry, which gives them the same order of steps: sound, close, open. The badges
 * are polled while the menu is open, and HasNews puts the same questions without an instance, so
 * the stage's screen can badge the menu's button while the menu is shut.
 */
#include "game/stage/hub/ContentsMgr.h"

#include "game/core/Guide.h"
#include "game/core/Sounds.h"
#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/book/HeroViewMgr.h"
#include "game/heroes/details/HeroInfoHelpMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/heroes/party/TeamColorMgr.h"
#include "game/meta/store/StoreMgr.h"
#include "game/modes/expedition/ExplorationMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/stage/rebirth/ResurrectionMgr.h"

namespace game {

namespace {

bool HasNewHero()
{
    constexpr int AnyHero = -1;
    return Player().CheckHeroNew(AnyHero);
}

bool HasNewSecretOffer()
{
    return StoreMgr::HasFreeRestock();
}

}  // namespace

void ContentsMgr::Bind(ui::Layout& layout)
{
    m_HeroBadge = layout.Get("Dictionary/Badge");
    m_InventoryBadge = layout.Get("Inventory/Badge");
    m_SecretStoreBadge = layout.Get("StoreSecret/Badge");

    AddEntry("Click_Skill", [] {
        ResurrectionMgr::Instance()->Show();
        Guide::Get().Notify({Script::ResurrectionB});
    });
    AddEntry("Click_Exploration", [] { ExplorationMgr::Instance()->Show(); });
    AddEntry("Click_StoreSecret", [] { StoreMgr::Instance()->ShowSecret(); });
    AddEntry("Click_Artifact", [] { ArtifactMgr::Instance()->Show(); });
    AddEntry("Click_Inventory", [] { InventoryMgr::Instance()->Show(); });
    AddEntry("Click_Help", [] { HeroInfoHelpMgr::Instance()->Show(); });
    AddEntry("Click_Connection", [] { TeamColorMgr::Instance()->Show(TeamColorMgr::Tab::Connection); });
    AddEntry("Click_Dictionary", [] { HeroViewMgr::Instance()->Show(); });
    // With nothing to open, the common steps of sound and closing are all that is left.
    AddEntry("Click_Close", [] {});
}

// Wraps an action without parameters into a handler that drops the button's number. Closing comes
// before open(), so the new screen does not come up over this menu.
void ContentsMgr::AddEntry(std::string handler, Callback open)
{
    AddHandler(std::move(handler), [this, open = std::move(open)](int) {
        PlayClick();
        Close();
        open();
    });
}

void ContentsMgr::Show()
{
    Open();
    Guide::Get().Notify({Script::ResurrectionB});
}

void ContentsMgr::Update()
{
    if (!IsOpen())
        return;
    m_HeroBadge->SetActive(HasNewHero());
    m_InventoryBadge->SetActive(Player().Badges().inventory);
    m_SecretStoreBadge->SetActive(HasNewSecretOffer());
}

// Has to ask what Update asks: a badge added there belongs here too, or the button outside would
// not announce it.
bool ContentsMgr::HasNews()
{
    return HasNewHero() || Player().Badges().inventory || HasNewSecretOffer();
}

}  // namespace game
