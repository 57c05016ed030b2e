/*
 * Draws one skill row for the hero that HeroInfoMgr currently shows. The row number picks among
 * the valid skills, but the lock depends on the skill's slot, which is looked up separately. At
 * awakening 1, slots 0 and 1 are open and slot 2 is locked.
 */
#include "game/heroes/details/HeroInfoSkillItem.h"

#include "game/core/ResourceMgr.h"
#include "game/heroes/details/HeroInfoMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

namespace game {

void HeroInfoSkillItem::SetScreen()
{
    const int hero = HeroInfoMgr::Instance()->GetHero();
    const int skill = Tables().GetValidSkillID(hero, GetNum());
    const int slot = Tables().IndexOfHeroSkill(hero, skill);
    const bool locked = Player().GetHeroAwaken(hero) < slot;

    const auto icon = m_Row->Get<ui::Texture>("Icon");
    icon->SetTexture(ResourceMgr::GetTexture("skill", skill));
    icon->SetGrey(locked);
    m_Row->Get<ui::Label>("Name")->SetText(Tables().GetSkillName(skill));
    m_Row->Get<ui::Label>("Info")->SetText(Tables().GetSkillDescription(skill));
    m_Row->Get("Lock")->SetActive(locked);
}

}  // namespace game
