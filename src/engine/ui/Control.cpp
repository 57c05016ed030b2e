/*
 * Places a caption inside a sprite and widens small touch areas.
 */
#include "engine/ui/Control.h"

#include "engine/ui/layout/Element.h"

namespace engine::ui {

namespace {

constexpr float SmallestTarget = 44;

}  // namespace

void Control::Awake()
{
    // Configure, Arrange and SetText use the caption without a check, so this has to run first.
    m_Caption = GetNode().AddChild("Caption").Add<Label>();
}

void Control::Configure(const AttributeList& attributes)
{
    Sprite::Configure(attributes);
    m_Caption->ConfigureText(attributes);
    m_Padding = attributes.Edges("pad");
}

void Control::Arrange()
{
    const Rect room = m_Padding.Inside(GetRect());
    m_Caption->SetPosition(room.Centre());
    // On a thin bar the caption may stand out above and below.
    m_Caption->SetSize({room.Size().x, GetSize().y < SmallestTarget ? 0 : room.Size().y});
}

Rect Control::GetTouchRect() const
{
    // A control of 100 by 30 takes touches over 100 by 44.
    return Rect::Around(GetRect().Centre(), glm::max(GetSize(), SmallestTarget));
}

}  // namespace engine::ui
