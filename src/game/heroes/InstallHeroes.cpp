/*
 * Registers the popups of this part of the game under one parent node, pairing each class with the
 * path of its layout. Other code then reaches them through Instance(), as the equip rows do to
 * open the inventory, so this has to run before any of them is used. The calls differ only in the
 * back key setting.
 */
#include "game/heroes/InstallHeroes.h"

#include "game/heroes/artifacts/ArtifactMgr.h"
#include "game/heroes/artifacts/ArtifactResultMgr.h"
#include "game/heroes/artifacts/EquipMgr.h"
#include "game/heroes/book/HeroViewMgr.h"
#include "game/heroes/details/HeroAwakeEffectMgr.h"
#include "game/heroes/details/HeroInfoHelpMgr.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/heroes/details/UpgradeResultMgr.h"
#include "game/heroes/inventory/InventoryMgr.h"
#include "game/heroes/inventory/SellMgr.h"
#include "game/heroes/levels/FairyAlbumMgr.h"
#include "game/heroes/levels/HeroAndFairyMgr.h"
#include "game/heroes/party/HeroListMgr.h"
#include "game/heroes/party/TeamColorMgr.h"

namespace game {

void InstallHeroes(Node& parent)
{
    // BackKey::Holds is given to three popups here: this one, the awakening effect and the equip
    // panel. The others take the default of AddPopup.
    AddPopup<HeroAndFairyMgr>(parent, "heroes/HeroAndFairy", BackKey::Holds);
    AddPopup<FairyAlbumMgr>(parent, "heroes/FairyAlbum");
    AddPopup<HeroListMgr>(parent, "heroes/HeroList");
    AddPopup<TeamColorMgr>(parent, "heroes/TeamColor");
    AddPopup<HeroViewMgr>(parent, "heroes/HeroBook");

    AddPopup<HeroInfoMgr>(parent, "heroes/HeroInfo");
    AddPopup<HeroInfoHelpMgr>(parent, "heroes/HeroHelp");
    AddPopup<HeroAwakeEffectMgr>(parent, "heroes/HeroAwakening", BackKey::Holds);
    AddPopup<UpgradeResultMgr>(parent, "heroes/GradeResult");

    AddPopup<ArtifactMgr>(parent, "artifacts/Workshop");
    // FusionPanel shows this popup at the end of a fusion without testing Instance() for null.
    AddPopup<ArtifactResultMgr>(parent, "artifacts/ArtifactResult");
    AddPopup<EquipMgr>(parent, "artifacts/Equip", BackKey::Holds);
    AddPopup<InventoryMgr>(parent, "artifacts/Inventory");
    AddPopup<SellMgr>(parent, "artifacts/Sell");
}

}  // namespace game
