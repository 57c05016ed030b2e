#pragma once

#include "engine/ui/Layout.h"
#include "game/core/SingleTon.h"

namespace game {

// One of the few rows with which a DynamicScroll shows its many. A subclass fills it from its row number.
class DynamicScrollItem : public Component {
public:
    // Finds the row's widgets and adds the handlers that it names. "OnClick" is there already.
    virtual void Bind(ui::Layout& row) = 0;
    virtual void SetScreen() = 0;
    virtual void OnClick() {}

    int GetNum() const { return m_Num; }

private:
    friend class DynamicScroll;

    int m_Num = -1;
};

}  // namespace game
