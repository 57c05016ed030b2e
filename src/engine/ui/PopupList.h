#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

// A button that shows one of several items and drops down the others, named Item0, Item1 and so on.
// It reports Change when the player picks another one.
class PopupList : public Button {
public:
    // Keeps the chosen position if the new list has it, and else chooses the first.
    void SetItems(std::vector<std::string> items);
    void SetIndex(int index);
    int GetIndex() const { return m_Index; }

    void Configure(const AttributeList& attributes) override;
    void Paint(Painter& painter) override;
    void Touch(Trigger trigger, Vec2 point) override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void AddItem(Widget& sheet, int index);
    void Choose(int index);
    void Close();

    std::vector<std::string> m_Items;
    int m_Index = 0;
    const AttributeList* m_Look = nullptr;  // kept by the layout library
    const SpriteFrame* m_Arrow = nullptr;
    Handle<Widget> m_OpenList;
};

}  // namespace engine::ui
