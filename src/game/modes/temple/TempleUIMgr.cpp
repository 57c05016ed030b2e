/*
 * Runs the frame around a temple visit. Awake loads the layout and connects the buttons, Start
 * then fills in the player's details and opens the welcome, and Update keeps the two amounts
 * current. Leaving passes through a question and a fade before the stage scene is loaded.
 */
#include "game/modes/temple/TempleUIMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/FadeMgr.h"
#include "game/core/Guide.h"
#include "game/core/Hub.h"
#include "game/core/ItemId.h"
#include "game/core/SceneName.h"
#include "game/core/Sounds.h"
#include "game/core/SystemMgr.h"
#include "game/core/TwoButtonMgr.h"
#include "game/core/text/Texts.h"
#include "game/modes/temple/TempleEffect.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/display/ToolTipMgr.h"
#include "text/temple.h"

namespace game {
namespace {

constexpr double TutorialDelay = 1;

}  // namespace

void TempleUIMgr::Awake()
{
    m_Layout = ui::Layout::Load("temple/TempleUI", GetNode());
    m_Diamonds = m_Layout->Get<ui::Label>("Diamonds/Amount");
    m_Offerings = m_Layout->Get<ui::Label>("Offerings/Amount");
    AddHandler("Click_Close", &TempleUIMgr::Click_Close);
    AddHandler("Click_Item1Info", &TempleUIMgr::Click_Item1Info);
    m_Layout->Connect(*this);
}

void TempleUIMgr::Start()
{
    Hub::Get().HideBar();
    SetScreen();
    FadeMgr::Instance()->FaceHide();
    TempleEffect::Instance()->Show(TempleEffect::Story::Intro);
    // Advances the guide a second later, and just when its overlay is up as the scene starts.
    if (Guide::Get().IsOverlayUp())
        Invoke("Tutorial", TutorialDelay, [] { Guide::Get().Advance(Script::Temple); });
}

// Called once per visit, so level and name stay as they were on arrival. The level is stored from
// 0: a stored 9 is shown as 10.
void TempleUIMgr::SetScreen()
{
    m_Layout->Get<ui::Label>("Level")->SetText(Format("{0}", Player().GetLv() + 1));
    m_Layout->Get<ui::Label>("Player/Name")->SetText(Player().GetName());
}

// Written on each update, so a donation's cost shows without a call from the selector.
void TempleUIMgr::Update()
{
    m_Diamonds->SetText(Format("{0:n0}", Player().GetResource(ItemId::Diamond)));
    m_Offerings->SetText(Format("{0:n0}", Player().GetResource(ItemId::Offering)));
}

void TempleUIMgr::Click_Close()
{
    PlayClick();
    AskToConfirm(Text::TempleAskLeave, Guarded(&TempleUIMgr::Move));
}

// The scene change is handed to the fade as its callback, so the move does not begin here
// directly.
void TempleUIMgr::Move()
{
    FadeMgr::Instance()->FaceShow(FadeMgr::UsualSeconds, Guarded([] { System().MoveScene(SceneName::Stage); }));
}

void TempleUIMgr::Click_Item1Info()
{
    PlayClick();
    ToolTipMgr::Instance()->Show(m_Layout->Get("Diamonds")->GetCanvasPosition(), RewardType::Item, ItemId::Diamond);
}

}  // namespace game
