#include "game/player/LvUPEffectMgr.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/PopupMgr.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "text/common.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view CountdownRoutine = "CloseTimer";
constexpr std::string_view WaitRoutine = "ShowAfterPresentation";
constexpr int SecondsShown = 5;
constexpr int BonusPercentPerLevel = 5;

}  // namespace

void LvUPEffectMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Close", &LvUPEffectMgr::Click_Close);
}

void LvUPEffectMgr::Show()
{
    if (PopupMgr::Instance()->IsPresenting()) {
        // A second level gained meanwhile is shown by the same opening, which reads the level then.
        if (!IsRoutineRunning(WaitRoutine))
            StartRoutine(WaitRoutine, ShowAfterPresentation());
        return;
    }
    Open();
    PlaySound(Fx::LevelUp);
    GetLayout().Get<ui::View>("Confetti")->Find<ParticleSystem>()->Play();
    SetScreen();
}

void LvUPEffectMgr::Click_Close()
{
    Close();
    StopRoutine(CountdownRoutine);
}

// A presentation that begins while the popup is up, such as the next hero of a draw, sends it away until the end.
void LvUPEffectMgr::Update()
{
    if (IsOpen() && PopupMgr::Instance()->IsPresenting()) {
        Click_Close();
        Show();
    }
}

Routine LvUPEffectMgr::ShowAfterPresentation()
{
    co_await Until([] { return !PopupMgr::Instance()->IsPresenting(); });
    Show();
}

void LvUPEffectMgr::SetScreen()
{
    ShowLevel("Before", std::max(0, Player().GetLv() - 1));
    ShowLevel("After", Player().GetLv());
    StartRoutine(CountdownRoutine, CloseTimer());
}

void LvUPEffectMgr::ShowLevel(const std::string& side, int lv)
{
    GetLayout().Get<ui::Label>("Level/" + side)->SetText(std::to_string(lv + 1));
    for (const auto& bonus : GetLayout().GetAll<ui::Label>("Bonus#/" + side))
        bonus->SetText(Format("{0}%", lv * BonusPercentPerLevel));
}

Routine LvUPEffectMgr::CloseTimer()
{
    for (int left = SecondsShown; left > 0; --left) {
        GetLayout().Get<ui::Label>("Countdown")->SetText(Format(Text::ClosesIn, left));
        co_await RealSeconds(1);
    }
    Click_Close();
}

}  // namespace game
