#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"
#include "game/core/Tabs.h"

#include <span>

namespace game {

// Gives a <part> of a layout its owner, who finds its widgets and takes its handlers.
template <class Owner, class... Arguments>
Owner& AddPart(ui::Layout& part, const Arguments&... arguments)
{
    auto& owner = part.GetNode().Add<Owner>(arguments...);
    owner.Bind(part);
    part.Connect(owner);
    return owner;
}

// The same for the numbered parts "Row0", "Row1" and so on. Each owner is made with its number.
template <class Owner>
std::vector<Handle<Owner>> AddParts(const ui::Layout& layout, std::string_view path)
{
    std::vector<Handle<Owner>> owners;
    for (const auto& part : layout.GetAll<ui::Layout>(path))
        owners.emplace_back(AddPart<Owner>(*part, static_cast<int>(owners.size())));
    return owners;
}

inline void ShowFirst(std::span<const Handle<ui::Widget>> widgets, int count)
{
    for (int place = 0; place < std::ssize(widgets); ++place)
        widgets[place]->SetActive(place < count);
}

}  // namespace game
