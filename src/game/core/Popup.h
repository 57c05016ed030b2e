#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// How a popup meets the back key.
enum class BackKey {
    // On the stack, and the key closes it: it has a handler named "Click_Close".
    Closes,
    // On the stack, so that the key neither reaches the screens under it nor offers to quit over it, but does
    // nothing to it: it has no close button and no "Click_Close", and what opened it puts it away.
    Holds,
    // Never on the stack: an overlay or a curtain that the key passes by.
    Ignored,
};

// A screen: a layout that Open shows and Close hides. Only the layout comes and goes; the popup's own
// node stays active, so its updates and routines run while it is shut.
class Popup : public Component {
public:
    // Builds the layout, shut, and lets the subclass bind to it.
    void Load(const std::string& layoutName, BackKey backKey);

    // Finds the widgets and adds the handlers that the layout names.
    virtual void Bind(ui::Layout& layout) = 0;

    void Open();
    virtual void Close();
    // The close button's handler, which the back key calls too: a click, then Close. A screen that does more
    // on the way out overrides it.
    virtual void Click_Close();
    bool IsOpen() const { return m_Visible->IsActive(); }
    // A hero presented on the whole screen. The popups that open by themselves wait until it is over, since
    // they would stand in among the hero.
    virtual bool IsPresentation() const { return false; }

    // Where it stands on the back key's stack. Under another popup its close button does not show beside
    // the top one's, and its dimmer gives way to that of the top popup, which is deeper over another popup.
    void SetPlace(bool covered, bool overAnother);

    void OnDestroy() override;

protected:
    ui::Layout& GetLayout() const { return *m_Visible; }

private:
    Handle<ui::Layout> m_Visible;
    Handle<ui::Widget> m_Close;
    Handle<ui::Widget> m_Dimmer;
    float m_DimmerAlpha = 1;
    bool m_Escape = false;
};

template <class T>
using NormalPopup = SingleTon<T, Popup>;

// Makes a popup under `parent` from a layout such as "core/Quit".
template <class T>
T& AddPopup(Node& parent, const std::string& layoutName, BackKey backKey = BackKey::Closes)
{
    T& popup = parent.AddChild(layoutName.substr(layoutName.rfind('/') + 1)).template Add<T>();
    popup.Popup::Load(layoutName, backKey);
    return popup;
}

}  // namespace game
