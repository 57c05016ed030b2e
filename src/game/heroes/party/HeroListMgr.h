#pragma once

#include "engine/runtime/Signal.h"
#include "game/core/ScrollPopup.h"
#include "game/core/text/TextId.h"
#include "game/heroes/party/HeroFilter.h"
#include "game/heroes/party/PartyRules.h"

#include <optional>

namespace game {

class PartyItem;

// Every hero that can be owned, filtered and sorted, and the editor of the three parties. The party being
// edited is a working copy: the account sees nothing of it until the player confirms.
class HeroListMgr final : public ScrollPopup<HeroListMgr> {
public:
    Signal<PartyKind> partySaved;

    void Bind(ui::Layout& layout) override;

    // Only to look. The rows mark the party that was edited last, or else the stage party.
    void Show();
    void Show(PartyKind party);
    void Close() override;
    // Lists the heroes anew, if the popup is open.
    void Reflesh();

    void SetSelect(int slot);
    int GetSelect() const { return m_Selected; }
    bool GetParty(int hero) const;
    int GetSlotHero(int slot) const { return m_HeroSlot.at(slot); }
    int GetHero(int position) const { return m_HeroList.at(position); }
    void ChangeHero(int hero);

    void Click_OK();
    void Click_Close() override;

private:
    void SetMode(TextId title, TextId hint, bool editing);
    void SetParty();
    void SetHeroList();
    void SetBonuses();

    Handle<DynamicScroll> m_List;
    std::vector<Handle<PartyItem>> m_PartyItem;
    Handle<ui::PopupList> m_Sort;
    HeroFilter m_Filter;

    std::vector<int> m_HeroList;
    HeroSlots m_HeroSlot = EmptySlots;
    std::optional<PartyKind> m_Party;
    int m_Selected = -1;
};

}  // namespace game
