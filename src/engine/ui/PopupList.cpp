/*
 * Shows the chosen item on a button and, on a click, opens a sheet with a button for each item.
 * The sheet hangs from a large cover that catches touches beside it. A click on an item goes
 * through Choose, which closes the list before it changes the index and reports.
 */
#include "engine/ui/PopupList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

constexpr float ItemHeight = 44;
constexpr float SheetMargin = 6;
constexpr float SheetGap = 2;
constexpr float ArrowSide = 22;

}  // namespace

void PopupList::SetItems(std::vector<std::string> items)
{
    // The open buttons hold positions in the old list, so they must go before it is replaced.
    Close();
    m_Items = std::move(items);
    SetIndex(m_Index);
}

void PopupList::SetIndex(int index)
{
    // An index out of range falls back to 0, also for an empty list, which shows an empty text.
    // Change is not reported here but in Choose.
    m_Index = index >= 0 && index < std::ssize(m_Items) ? index : 0;
    SetText(m_Items.empty() ? "" : m_Items[m_Index]);
}

void PopupList::Configure(const AttributeList& attributes)
{
    Button::Configure(attributes);
    // Open and AddItem read this again later, so the attributes must outlive the widget's use of
    // them.
    m_Look = &attributes;
    m_Arrow = Canvas::Current().GetSprite(attributes.Text("arrow", EmptySprite));
}

void PopupList::Paint(Painter& painter)
{
    Button::Paint(painter);
    const Vec2 centre = GetRect().At({1, 0.5f}) - Vec2(ArrowSide, 0);
    if (m_Arrow)
        painter.Sliced(*m_Arrow, {Rect::Around(centre, Vec2(ArrowSide)), m_Arrow->uv});
}

void PopupList::Touch(Trigger trigger, Vec2 point)
{
    if (trigger == Trigger::Click && IsInteractable() && !m_Items.empty())
        Open();
    Button::Touch(trigger, point);
}

void PopupList::Open()
{
    Canvas& canvas = Canvas::Current();
    const Rect screen = canvas.GetScreen();

    // A touch anywhere else closes the list.
    m_OpenList = GetNode().AddChild("Choices").Add<Widget>();
    // The cover hangs from the button, which may stand off centre, so it is made much larger than
    // the screen.
    m_OpenList->SetSize(4.f * screen.Size());
    m_OpenList->On(Trigger::Click, [this] { Close(); });
    m_OpenList->LiftTo(canvas.GetFront());

    auto& sheet = m_OpenList->GetNode().AddChild("").Add<Sprite>();
    const Vec2 size(GetSize().x, ItemHeight * m_Items.size() + 2 * SheetMargin);
    sheet.SetSprite(m_Look->Text("sheet", EmptySprite));
    sheet.SetSize(size);
    // Three items make a sheet 3 * 44 + 2 * 6 = 144 high, whose centre lies 2 + 72 = 74 below the
    // button's bottom edge.
    sheet.SetPosition(GetRect().At({0.5f, 0}) - Vec2(0, SheetGap + size.y / 2));
    const Vec2 below = sheet.GetCanvasPosition();
    // A sheet that would reach below the screen is raised until its bottom edge meets the
    // screen's.
    sheet.SetCanvasPosition({below.x, std::max(below.y, screen.min.y + size.y / 2)});
    for (int index = 0; index < std::ssize(m_Items); ++index)
        AddItem(sheet, index);
}

void PopupList::AddItem(Widget& sheet, int index)
{
    auto& item = sheet.GetNode().AddChild("Item" + std::to_string(index)).Add<Button>();
    const Rect room = sheet.GetRect().Shrunk(SheetMargin);
    item.SetSize({room.Size().x, ItemHeight});
    // Items run downwards: the centre of the first is 22 below the top of the room, that of the
    // second 66.
    item.SetPosition({0, room.max.y - ItemHeight * (index + 0.5f)});
    item.SetSprite(index == m_Index ? m_Look->Text("chosen", EmptySprite) : EmptySprite);
    item.GetCaption().ConfigureText(*m_Look);
    item.SetText(m_Items[index]);
    item.On(Trigger::Click, [this, index] { Choose(index); });
}

void PopupList::Choose(int index)
{
    Close();
    if (index == m_Index)
        return;
    // The index is set before the report, so that a handler of Change reads the new one.
    SetIndex(index);
    Report(Trigger::Change);
}

void PopupList::Close()
{
    if (!m_OpenList)
        return;
    m_OpenList->PutBack();
    m_OpenList->GetNode().Destroy();
}

}  // namespace engine::ui
