#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// The base of the screen over a battle: a layout that lives and dies with its scene. It is built when the
// scene starts, after the controller has set the battle up.
class BattleDisplay : public Component {
public:
    void Start() override;

protected:
    explicit BattleDisplay(std::string layoutName) : m_LayoutName(std::move(layoutName)) {}

    // Finds and fills the widgets, and adds the handlers that the layout names.
    virtual void Bind(ui::Layout& layout) = 0;

private:
    std::string m_LayoutName;
};

// The battle's remaining time, such as "2:59".
std::string GetRemainTimeText();

}  // namespace game
