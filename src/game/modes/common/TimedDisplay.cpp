/*
 * Finds the labels and track of a timed battle's screen and refreshes its clock on Update.
 * BindFrame must come before the first Update, which writes to the clock it finds.
 */
#include "game/modes/common/TimedDisplay.h"

#include "engine/ui/Widgets.h"
#include "game/battle/BoostMarks.h"

namespace game {

void TimedDisplay::BindFrame(ui::Layout& layout, const std::string& title, const std::string& subtitle)
{
    layout.Get<ui::Label>("Title")->SetText(title);
    layout.Get<ui::Label>("Subtitle")->SetText(subtitle);
    m_Clock = layout.Get<ui::Label>("Clock");
    BoostMarks::AddTo(layout, {});
    AddHandler("Click_Exit", &TimedDisplay::Click_Exit);
}

void TimedDisplay::BindTrack(const ui::Layout& layout)
{
    m_Marks = layout.GetAll<ui::Widget>("Track/Mark");
    m_Cursor = layout.Get("Track/Cursor");
}

// Needs BindTrack first. Marks count from 0 in layout order, and at() throws for one outside the
// track.
void TimedDisplay::SetCursor(int mark)
{
    m_Cursor->SetPosition(m_Marks.at(mark)->GetPosition());
}

void TimedDisplay::Update()
{
    m_Clock->SetText(GetRemainTimeText());
}

}  // namespace game
