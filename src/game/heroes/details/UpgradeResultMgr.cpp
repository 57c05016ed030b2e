/*
 * Compares a new grade with the one before it in two columns, then closes by itself after three
 * seconds or earlier on a tap.
 */
#include "game/heroes/details/UpgradeResultMgr.h"

#include "engine/ui/Widgets.h"
#include "game/core/Sounds.h"
#include "game/core/text/Texts.h"
#include "game/tables/AbilityType.h"
#include "game/tables/heroes/GradeBonus.h"

namespace game {

namespace {

constexpr std::string_view Timeout = "Close";
constexpr double SecondsShown = 3;

}  // namespace

float UpgradeResultMgr::GetGradeRate(int grade)
{
    return ToPercent(static_cast<float>(GradeBonus(grade)));
}

void UpgradeResultMgr::Bind(ui::Layout& /*layout*/)
{
    AddHandler("Click_Close", &UpgradeResultMgr::Close);
}

// Takes the grade just reached, which must be at least 1 because the other column shows the one
// below.
void UpgradeResultMgr::Show(int grade)
{
    Open();
    SetColumn("Before", grade - 1);
    SetColumn("After", grade);
    PlaySound(Fx::LevelUp);
    Invoke(Timeout, SecondsShown, [this] { Close(); });
}

void UpgradeResultMgr::SetColumn(std::string_view path, int grade)
{
    // The column's name completes each widget path, as in "GradeBefore/Number" and
    // "Bonus#/Before".
    const std::string column(path);
    GetLayout().Get<ui::Sprite>("Grade" + column)->SetSprite(Format("Grade_0{0}", grade));
    GetLayout().Get<ui::Label>("Grade" + column + "/Number")->SetText(std::to_string(grade));
    for (const auto& label : GetLayout().GetAll<ui::Label>("Bonus#/" + column))
        label->SetText(Format("{0}%", GetGradeRate(grade)));
}

void UpgradeResultMgr::Close()
{
    // Without this, a popup tapped shut after one second and shown again at once would be closed
    // by the old timer two seconds later.
    CancelInvoke(Timeout);
    Popup::Close();
}

}  // namespace game
