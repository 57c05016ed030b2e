/*
 * Finds the control that a tutorial step names, lifts it into the spotlight and arranges the other
 * pieces around it. Show stores the step and sets its texts, then Follow does everything that
 * depends on where the control is. Follow runs again each frame, so the pieces keep up with a
 * control that moves, and one that is missing is searched for until it appears.
 */
#include "game/tutorial/overlay/Overlay.h"

#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"
#include "game/tutorial/overlay/Placement.h"

namespace game {

namespace {

constexpr float ScreenMargin = 10;
constexpr float RingMargin = 12;
constexpr float HandLength = 88;
constexpr float FingertipOverlap = 14;
constexpr float HintGap = 4;
constexpr float BubbleGap = 34;
constexpr float TailInset = 48;  // keeps the tail clear of the bubble's round corners

// The first name is its screen's and the last its own.
bool IsNamed(const ui::Widget& widget, const std::vector<std::string_view>& names)
{
    if (widget.GetNode().Name() != names.back())
        return false;
    const std::string path = widget.GetPath();
    // Names are matched in order and others may lie between them, but the path has to start with
    // the first: "HeroList/Slot2" fits HeroList/Panel/Slot2, but not Root/HeroList/Slot2.
    auto wanted = names.begin();
    for (const std::string_view name : Split(path, '/')) {
        if (wanted != names.end() && name == *wanted)
            ++wanted;
        else if (wanted == names.begin())
            return false;
    }
    return wanted == names.end();
}

ui::Widget* FindVisible(std::string_view path)
{
    const std::vector<std::string_view> names = Split(path, '/');
    const ui::Stack stack(ui::Canvas::Current());
    for (const ui::Placed& placed : stack.All()) {
        if (IsNamed(*placed.widget, names))
            return placed.widget;
    }
    return nullptr;
}

ui::Rect UsableScreen()
{
    return ui::Canvas::Current().GetScreen().Shrunk(ScreenMargin);
}

// Turns a piece that is drawn pointing up, and lies on that side of a control, towards the control.
void PointInwards(ui::Widget& piece, Side side)
{
    const Vec2 inwards = -Outwards(side);
    // A piece below the control keeps its upward drawing at 0 degrees; one on the right gets
    // atan2(1, 0), 90 degrees, and points left.
    piece.GetNode().SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(-inwards.x, inwards.y))}));
}

}  // namespace

void Overlay::Bind(ui::Layout& layout)
{
    m_Layout = layout;
    m_Dialogue = layout.Get("Dialogue");
    m_Bubble = layout.Get("Bubble");
    m_Pointer = layout.Get("Pointer");
    m_Hint = layout.Get("Hint");
    m_Ring = layout.Get("Ring");
    // Comes last, because it runs Show and Follow, which use the handles set above.
    Clear();
}

void Overlay::Show(const Step& step)
{
    // Compared before m_Step is overwritten. A control that two steps share stays lifted, as when
    // Boss first explains "StageUI/Boss" and then asks for a press on it.
    if (step.control != m_Step.control)
        SetObject(nullptr);
    m_Step = step;

    const auto wording = [](TextId text) { return text == TextId::None ? "" : GetText(text); };
    SetLine(*m_Dialogue, wording(step.dialogue));
    SetLine(*m_Bubble, wording(step.bubble));
    SetLine(*m_Hint, wording(step.hint));
    m_Layout->Get("Next")->SetActive(step.await == Step::Await::Tap);
    m_Layout->Get("Bubble/More")->SetActive(step.await == Step::Await::Tap);
    m_Bubble->SetPosition(Vec2(0));  // where it stays if its control is missing
    Follow();
}

void Overlay::Follow()
{
    if (!m_Step.control.empty() && !(m_Control && m_Control->IsRunning())) {
        SetObject(nullptr);  // while lifted, it would be found even though its screen has closed
        SetObject(FindVisible(m_Step.control));
    }

    const bool points = m_Control && m_Step.PointsAtControl();
    m_Pointer->SetActive(points);
    m_Hint->SetActive(points && m_Step.hint != TextId::None);
    m_Ring->SetActive(static_cast<bool>(m_Control));
    m_Layout->Get("Tail")->SetActive(static_cast<bool>(m_Control));
    if (!m_Control)
        return;

    const ui::Rect target = m_Control->GetCanvasTransform().Bounds(m_Control->GetRect());
    m_Ring->SetPosition(target.Centre());
    m_Ring->SetSize(target.Shrunk(-RingMargin).Size());
    if (points) {
        const ui::Rect hand = PlacePointer(target);
        const Placement hint = PlaceBeside(hand, m_Hint->GetSize(), HintGap, UsableScreen(), {Side::Right, Side::Left});
        m_Hint->SetPosition(hint.rect.Centre());
    }
    PlaceBubble(target);
}

// A widget that is not a button counts as soon as it is found. TutorialMgr::IsStuck relies on this
// answer to decide whether a script can still go on.
bool Overlay::OffersControl() const
{
    const auto* button = dynamic_cast<const ui::Button*>(m_Control.Get());
    if (!button)
        return static_cast<bool>(m_Control);
    // A tab is "off" until it is chosen; any other button is when it has nothing to give.
    return button->IsInteractable() && (button->IsOn() || button->GetSprite() == "Tab_off");
}

// The layout must hold a label called "Line" under each box. An empty text hides the box.
void Overlay::SetLine(ui::Widget& box, const std::string& text)
{
    box.SetActive(!text.empty());
    m_Layout->Get<ui::Label>(box.GetNode().Name() + "/Line")->SetText(text);
}

// The old control goes back before the new one is lifted; null only puts the old one back.
void Overlay::SetObject(ui::Widget* control)
{
    if (m_Control)
        m_Control->PutBack();
    m_Control = control;
    if (control)
        control->LiftTo(*m_Layout->Get("Spotlight"));
}

// Gives the room that the hand takes, clear of the control.
ui::Rect Overlay::PlacePointer(const ui::Rect& target)
{
    const Placement hand =
        PlaceBeside(target, Vec2(HandLength - FingertipOverlap), 0, UsableScreen(), {Side::Below, Side::Above});
    const Vec2 outwards = Outwards(hand.side);
    // The pointer's position is its fingertip. The box is 88 - 14 = 74 long and touches the
    // control, so its centre lies 37 outside the edge; moving 51 back puts the tip 14 inside. The
    // returned square then covers 0 to 88 outside the edge.
    m_Pointer->SetPosition(hand.rect.Centre() - outwards * (HandLength + FingertipOverlap) / 2.f);
    PointInwards(*m_Pointer, hand.side);
    return ui::Rect::Around(hand.rect.Centre() + outwards * FingertipOverlap / 2.f, Vec2(HandLength));
}

void Overlay::PlaceBubble(const ui::Rect& target)
{
    using enum Side;
    const Placement bubble =
        PlaceBeside(target, m_Bubble->GetSize(), BubbleGap, UsableScreen(), {Right, Left, Below, Above});
    m_Bubble->SetPosition(bubble.rect.Centre());

    const Vec2 half = bubble.rect.Size() / 2.f;
    const Vec2 outwards = Outwards(bubble.side);
    const Vec2 along = glm::clamp(target.Centre() - bubble.rect.Centre(), TailInset - half, half - TailInset);
    ui::Widget& tail = *m_Layout->Get("Tail");
    // The tail slides only along the edge that faces the control: for a bubble on the right, x is
    // -half.x and y follows the control's centre within the inset.
    tail.SetPosition(along * (1.f - glm::abs(outwards)) - outwards * half);
    PointInwards(tail, bubble.side);
}

}  // namespace game
