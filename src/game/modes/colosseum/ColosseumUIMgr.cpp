/*
 * Writes both players' names and fairies at binding, then reads the health shares and the clock
 * afresh on each update. The opponent must therefore be selected before the scene is built.
 */
#include "game/modes/colosseum/ColosseumUIMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/ResourceMgr.h"
#include "game/modes/colosseum/ColosseumMgr.h"
#include "game/modes/colosseum/OpponentMgr.h"
#include "game/player/PlayerMgr.h"

namespace game {
namespace {

void Introduce(const ui::Layout& layout, const std::string& side, const std::string& name, int fairy)
{
    layout.Get<ui::Label>(side + "/Name")->SetText(name);
    layout.Get<ui::Texture>(side + "/Fairy")->SetTexture(ResourceMgr::GetTexture("fairyS", fairy));
}

}  // namespace

void ColosseumUIMgr::Bind(ui::Layout& layout)
{
    m_PlayerHP = layout.Get<ui::Bar>("Player/Health");
    m_OpponentHP = layout.Get<ui::Bar>("Opponent/Health");
    m_Clock = layout.Get<ui::Label>("Clock");
    Introduce(layout, "Player", Player().GetName(), Player().GetFairy());
    // Without an opponent that side keeps the layout's own content, and the battle reports the
    // error.
    if (const Opponent* opponent = Opponents().FindSelected())
        Introduce(layout, "Opponent", opponent->name, opponent->fairy);
}

void ColosseumUIMgr::Update()
{
    // The battle is not checked for null, so it has to exist whenever this display updates.
    const ColosseumMgr& battle = *ColosseumMgr::Instance();
    m_PlayerHP->SetValue(battle.GetHPShare(Side::Hero));
    m_OpponentHP->SetValue(battle.GetHPShare(Side::Enemy));
    m_Clock->SetText(GetRemainTimeText());
}

}  // namespace game
