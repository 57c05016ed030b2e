#pragma once

#include "game/core/DynamicScroll.h"
#include "game/core/Popup.h"

namespace game {

// A popup with recycling lists, which are empty whenever it is shut.
class ListPopup : public Popup {
public:
    void Close() override
    {
        for (const auto& list : m_DynamicScroll)
            list->Fill(0);
        Popup::Close();
    }

protected:
    // For Bind: makes a recycling list of the scroll view at `path`, with an Item on each of its rows.
    template <class Item, class... Arguments>
    DynamicScroll& AddList(std::string_view path, const Arguments&... arguments)
    {
        DynamicScroll& list = DynamicScroll::Make<Item>(*GetLayout().template Get<Node>(path), arguments...);
        m_DynamicScroll.emplace_back(list);
        return list;
    }

private:
    std::vector<Handle<DynamicScroll>> m_DynamicScroll;
};

template <class T>
using ScrollPopup = SingleTon<T, ListPopup>;

}  // namespace game
