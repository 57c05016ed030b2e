#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/SingleTon.h"
#include "game/core/text/TextId.h"

namespace game {

// The player's own attack, with its button and banner: a tap calls on the chosen temple, which strikes every
// enemy two seconds later. A battle's display adds one to its node; it loads its own layout.
class TempleSkill final : public Component {
public:
    // Whether the player has a temple that answers.
    static bool IsAvailable();
    static TextId GetTempleName(int temple);

    void Awake() override;
    void Update() override { UserSkillCheck(); }

    // Takes the player's temple and grade as they are now.
    void UserSkillSet();
    void Click_UserSkill();

private:
    void UserSkillCheck();
    void Damage() const;
    void TweenEnd();

    Handle<ui::Layout> m_Layout;
    Handle<ui::Button> m_SkillButton;
    Handle<ui::Sprite> m_Gauge;
    Handle<ui::Widget> m_ReadyMark;
    Handle<ui::Widget> m_Banner;
    int m_Temple = -1;
    int m_Grade = 0;
};

}  // namespace game
