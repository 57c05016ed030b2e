#include "game/heroes/party/HeroFilter.h"

#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

namespace {

// Monsters and ancients are never owned, so the list leaves their races out.
constexpr std::array Races{HeroFilter::Any, 0, 1, 2, 3, 5, 6};
constexpr std::array Classes{HeroFilter::Any, 0, 1, 2};

// The names follow the text for "all" in the order of their numbers.
void Offer(ui::PopupList& list, std::span<const int> choices, TextId all)
{
    std::vector<std::string> names;
    for (const int choice : choices)
        names.push_back(GetText(all + (choice + 1)));
    list.SetItems(std::move(names));
    list.SetIndex(0);
}

bool Admits(int wanted, int actual)
{
    return wanted == HeroFilter::Any || wanted == actual;
}

}  // namespace

void HeroFilter::Bind(const ui::Layout& layout)
{
    m_Class = layout.Get<ui::PopupList>("Class");
    m_Race = layout.Get<ui::PopupList>("Race");
}

void HeroFilter::Reset()
{
    Offer(*m_Class, Classes, Text::AllClasses);
    Offer(*m_Race, Races, Text::AllRaces);
}

int HeroFilter::GetClass() const
{
    return Classes.at(m_Class->GetIndex());
}

int HeroFilter::GetRace() const
{
    return Races.at(m_Race->GetIndex());
}

std::vector<int> HeroFilter::GetHeroes() const
{
    const CSVMgr& tables = Tables();
    std::vector<int> heroes;
    for (int hero = 0; hero < tables.GetHeroCnt(); ++hero) {
        if (tables.GetAwakenItem(hero) >= 0 && Admits(GetClass(), tables.GetType(hero)) &&
            Admits(GetRace(), tables.GetRace(hero)))
            heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace game
