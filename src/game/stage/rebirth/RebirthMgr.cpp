/*
 * Trades the current march for stones. Both buttons end in RebirthOK, by way of a question in
 * Confirm or, for the bonus during the tutorial, directly. RebirthOK works out the stones, takes
 * payment, logs the rebirth, resets the player and reloads the stage scene. That order matters,
 * because the amount and the log describe the life that is ending.
 */
#include "game/stage/rebirth/RebirthMgr.h"

#include "engine/ui/Widgets.h"
#include "game/battle/BattleMgr.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/server/NetworkMgr.h"
#include "text/common.h"
#include "text/hub.h"

namespace game {

namespace {

// In diamonds; the button's caption, the check in Show and the payment share this number.
constexpr int RebirthCost = 50;
constexpr RebirthBonus NoBonus;
constexpr RebirthBonus DiamondBonus{.diamonds = true};

double StonesFor(RebirthBonus extras)
{
    const auto [base, bonus] = Player().GetReceivableResurrectionStone(extras);
    return base + bonus;
}

// The tutorial's rebirth gets its bonus for nothing.
bool PayForBonus()
{
    // With the guide's overlay up no diamonds are taken and the script advances instead, so the
    // tutorial can't get stuck on an empty purse.
    if (!Guide::Get().IsOverlayUp())
        return Player().UseResource(ItemId::Diamond, RebirthCost);
    Guide::Get().Advance(Script::Resurrection);
    return true;
}

void StartOver(double stones)
{
    PlayerMgr& player = Player();
    player.ResetAllHeroLv();
    player.ResetFairyLv();
    player.ResetResource(ItemId::Gold);
    // Levels and gold go, and the stage falls back to the player's rebirth stage, which needn't be
    // the first one.
    player.SetStage(player.GetRebirthStage());
    player.AddResource(ItemId::Stone, stones);
    player.AddResurrection();
    player.AutoCollectFairy();
    Prefs().SetBossAuto(true);
}

// Leaving the scene would credit them to the new life.
void DiscardTallies()
{
    // There may be no battle running, in which case there is nothing to discard.
    if (BattleController* battle = BattleController::Instance())
        battle->ResetData();
}

}  // namespace

void RebirthMgr::Bind(ui::Layout& layout)
{
    layout.Get<ui::Button>("Bonus")->SetText(std::to_string(RebirthCost));

    AddHandler("Click_Rebirth", &RebirthMgr::Click_Rebirth);
    AddHandler("Click_RebirthBonus", &RebirthMgr::Click_RebirthBonus);
    AddHandler("Click_Close", &RebirthMgr::Click_Close);
}

void RebirthMgr::Show()
{
    Open();
    const bool affordable = Player().GetResource(ItemId::Diamond) >= RebirthCost;
    // Checked on each opening, since the diamonds may have changed. The tutorial keeps the button
    // usable without them, as its bonus costs nothing.
    GetLayout().Get<ui::Button>("Bonus")->SetInteractable(affordable || Guide::Get().IsOverlayUp());
}

void RebirthMgr::Click_Rebirth()
{
    PlayClick();
    Confirm(NoBonus);
}

void RebirthMgr::Click_RebirthBonus()
{
    PlayClick();
    // The tutorial skips the question and so offers no way to cancel.
    if (!Guide::Get().IsOverlayUp()) {
        Confirm(DiamondBonus);
        return;
    }
    RebirthOK(DiamondBonus);
    Guide::Get().Advance(Script::Resurrection);
}

void RebirthMgr::Confirm(RebirthBonus extras)
{
    const auto [base, bonus] = Player().GetReceivableResurrectionStone(extras);
    // The callback holds only the choice of bonus; RebirthOK works out the stones again when the
    // player agrees.
    TwoButtonMgr::Instance()->Show(Guarded([this, extras] { RebirthOK(extras); }), {}, Text::Ok, Text::Cancel,
                                   Text::RebirthTitle, Format(Text::RebirthQuestion, base, bonus) + "\n");
    // The road, the heroes' levels and the gold start over.
    TwoButtonMgr::Instance()->MarkDestructive();
}

void RebirthMgr::RebirthOK(RebirthBonus extras)
{
    // Has to come before StartOver, which moves the player off the stage that was reached.
    const double stones = StonesFor(extras);
    // A failed payment ends here, before anything is logged or reset, and the popup stays open.
    if (extras.diamonds && !PayForBonus())
        return;

    Network().UpdateResurrectionLog(Player().GetStageFull(), extras, stones);
    StartOver(stones);
    Hub::Get().ClosePanels();
    // Must come before MoveScene, because leaving the scene is what pays the tallies out.
    DiscardTallies();
    System().MoveScene(SceneName::Stage);

    OneButtonMgr::Instance()->Show({}, Text::Ok, Text::RebornTitle, Text::RebornMessage,
                                   Reward{RewardType::Item, ItemId::Stone, stones});
    Close();
}

}  // namespace game
