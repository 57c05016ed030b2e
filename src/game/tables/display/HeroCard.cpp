/*
 * Attaches card components to the nodes of a layout and draws heroes into them. In and AllIn add
 * the component, Awake looks up its five named parts, and Set writes through the handles kept
 * there, so Set must come after Awake.
 */
#include "game/tables/display/HeroCard.h"

#include "engine/ui/Widgets.h"
#include "game/core/ResourceMgr.h"
#include "game/core/text/Texts.h"
#include "game/tables/display/Parts.h"
#include "text/heroes.h"

#include <algorithm>

namespace game {

std::string LevelText(int lv)
{
    return Format("LV.{0}", lv + 1);
}

HeroCard& HeroCard::In(const ui::Layout& layout, std::string_view path)
{
    return layout.Get(path)->GetNode().Add<HeroCard>();
}

std::vector<Handle<HeroCard>> HeroCard::AllIn(const ui::Layout& layout, std::string_view path)
{
    std::vector<Handle<HeroCard>> cards;
    for (const auto& widget : layout.GetAll(path))
        cards.emplace_back(widget->GetNode().Add<HeroCard>());
    return cards;
}

void HeroCard::Awake()
{
    m_Grade = PartOf<ui::Sprite>(GetNode(), "Grade");
    m_Face = PartOf<ui::Texture>(GetNode(), "Face");
    m_Star = PartOf<ui::Sprite>(GetNode(), "Star");
    m_Awaken = PartOf<ui::Label>(GetNode(), "Awaken");
    m_Level = PartOf<ui::Label>(GetNode(), "Level");
}

void HeroCard::Set(const Look& look)
{
    const bool filled = look.hero >= 0;
    // A negative grade is drawn as grade 0, giving "Grade_00". An empty slot shows "Slot" whatever
    // its grade says.
    m_Grade->SetSprite(filled ? Format("Grade_0{0}", std::max(look.grade, 0)) : "Slot");
    m_Grade->SetGrey(look.grey);
    m_Face->SetTexture(ResourceMgr::GetTexture("face", look.hero));
    m_Face->SetGrey(look.grey);
    m_Star->SetActive(filled && look.awaken >= 0);
    m_Star->SetGrey(look.grey);
    m_Awaken->SetText(std::to_string(look.awaken + 1));
    // The label is written in each case, with blank text too, so a card that is filled again keeps
    // no level from the hero before.
    if (!filled || look.lv < 0)
        m_Level->SetText("");
    else if (look.levelForm.empty())
        m_Level->SetText(Format(Text::HeroLevel, look.lv + 1));
    else
        m_Level->SetText(Format(look.levelForm, look.lv + 1));
}

}  // namespace game
