#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ScrollPopup.h"

namespace game {

class HeroInfoCtl;

// One hero, owned or not: the figure, stats and skills. It is the only place where a hero is summoned from
// shards, awakened or raised in grade.
class HeroInfoMgr final : public ScrollPopup<HeroInfoMgr> {
public:
    static constexpr int MaxGrade = 4;

    // The medals that the hero's next grade takes.
    static int GetUpgradeCost(int hero);

    void Bind(ui::Layout& layout) override;

    void Show(int hero);
    int GetHero() const { return m_HeroNum; }
    void SetHeroModelActive(bool active);

    void Click_Summon();
    void Click_Awaken();
    void Click_Upgrade();
    void Click_Close() override;

private:
    void SetScreen();
    void ShowInfo();
    void ShowStars();
    void ShowStats();
    void ShowShards();
    void ShowMedals();

    bool CanAwaken() const;
    bool CanUpgrade() const;
    bool SpendShards() const;
    void Summon();
    void Awaken();
    void Upgrade();
    void OnHeroChanged();

    Handle<DynamicScroll> m_Skills;
    Handle<HeroInfoCtl> m_Figure;
    int m_HeroNum = -1;
};

}  // namespace game
