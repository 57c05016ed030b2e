#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace engine::ui {
class Tween;
}

namespace game {

// One temple's card in the chooser: its champion, its grade and a mark for each point of favour.
class TempleSelectorItem final : public Component {
public:
    void Bind(ui::Layout& card);
    void SetItem(int temple);
    void SetScreen();
    int GetTempleGrade() const;
    ui::Widget& GetCard() const { return *m_Card; }

    void SetHighlight(bool on);
    // Slides aside to make room for the highlighted temple.
    void SetPosition(int highlighted);
    void OnClick();

private:
    Handle<ui::Layout> m_Card;
    Handle<ui::Tween> m_Grow;
    Handle<ui::Tween> m_Shift;
    int m_Num = 0;
    Vec2 m_DefaultPosition{0};
};

}  // namespace game
