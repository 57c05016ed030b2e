#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"

namespace game {

class HeroMgr;

// One portrait of the bottom bar: the hero's face, name and health, and the button of its active skill.
// It is added to the node of a <hero-portrait> (layouts/battle/portrait.xml) and binds itself.
class HeroBtn final : public Component {
public:
    void Awake() override;

    // Blank if that slot of the party is empty, or there is no battle.
    void SetHeroBtn(int slot);
    void CheckHP();
    void SkillOnOff();

    void Click_Face();
    void Click_Skill();

private:
    Handle<ui::Texture> m_Face;
    Handle<ui::Sprite> m_Frame;
    Handle<ui::Label> m_Name;
    Handle<ui::Bar> m_ProgressBar;
    Handle<ui::Widget> m_SkillBtn;
    Handle<ui::Texture> m_SkillPicture;
    Handle<ui::Sprite> m_Ring;
    Handle<ui::Sprite> m_Sweep;
    Handle<ui::Label> m_Seconds;
    Handle<HeroMgr> m_HeroMgr;
};

}  // namespace game
