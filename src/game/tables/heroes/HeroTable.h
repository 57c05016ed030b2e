/*
 * Holds the base data of heroes and monsters in one table, read by the character's row number.
 * Most getters return one column; the GetTotal ones work out a stat for a level, and the skill
 * getters look into a fixed array of slots. An index of -1 stands for nothing, be it an item, a
 * skill or a voice, and the searches return -1 when they find no match.
 */
#pragma once

#include "game/tables/Table.h"

namespace game {

inline constexpr int HeroSkillSlots = 6;

struct HeroRecord {
    // A stat that grows evenly with level. It reads two columns, the base first.
    struct Stat {
        int base = 0;
        int perLevel = 0;

        void Columns(auto& read) { read(base, perLevel); }
        // Levels count from 0, so base 100 with 20 per level gives 100 at lv 0 and 200 at lv 5.
        // The cast makes the product a double, which keeps large values from overflowing int.
        double At(int lv) const { return base + static_cast<double>(perLevel) * lv; }
    };

    int idx = -1;
    TextId name = TextId::None;
    int race = -1, type = -1, awaken = -1, grade = -1;
    Stat attack, defense, hp;
    float range = 0;
    int critical = 0, criticalAtk = 0, penetration = 0, hitRate = 0, avoid = 0;
    // Each -1 is written out because 0 counts as a real skill. If HeroSkillSlots grows, this list
    // must grow too, or the added slots would start as skill 0.
    std::array<int, HeroSkillSlots> skillID{-1, -1, -1, -1, -1, -1};
    int lvUpCost = 0, costPer = 0, rewardExp = 0;
    // The -1 in awakenItemID has a meaning of its own: GetCanHaveHeroCnt counts a character as one
    // to own when this is 0 or more.
    int awakenItemID = -1, upgradeItemID = -1;
    int hitEffect = -1;
    float hitDelay = 0;
    int maxAwaken = 0, maxGrade = 0;
    int hitSound = -1;
    TextId description = TextId::None;
    int hit = -1;
    int introVoice = -1, fightVoice = -1, cheerupVoice = -1, skillVoice = -1;

    void Columns(auto& read)
    {
        // The four calls read on through the same row, so the order matters across them as well as
        // within each. The stats take two columns apiece and skillID takes six, and description
        // comes far from name, after hitSound.
        read(idx, name, race, type, awaken, grade, attack, defense, hp, range);
        read(critical, criticalAtk, penetration, hitRate, avoid, skillID, lvUpCost, costPer, rewardExp);
        read(awakenItemID, upgradeItemID, hitEffect, hitDelay, maxAwaken, maxGrade, hitSound, description, hit);
        read(introVoice, fightVoice, cheerupVoice, skillVoice);
    }
};

// Every character of the game, the heroes to own and the monsters alike. Rates are per mille.
class HeroTable : protected Table<HeroRecord> {
public:
    static constexpr std::string_view TableName = "Hero";

    int GetHeroCnt() const { return RowCount(); }
    int GetCanHaveHeroCnt() const;
    // The remainder after the heroes to own, so the two counts add up to GetHeroCnt.
    int GetCanNotHaveHeroCnt() const { return GetHeroCnt() - GetCanHaveHeroCnt(); }

    std::string GetHeroName(int hero) const;
    std::string GetHeroDescription(int hero) const;
    int GetRace(int hero) const { return Row(hero).race; }
    int GetType(int hero) const { return Row(hero).type; }

    // Growth and its price. A character without an awakening item cannot be owned.
    int GetAwaken(int hero) const { return Row(hero).awaken; }
    int GetGrade(int hero) const { return Row(hero).grade; }
    int GetHeroMaxAwaken(int hero) const { return Row(hero).maxAwaken; }
    int GetHeroMaxGrade(int hero) const { return Row(hero).maxGrade; }
    int GetAwakenItem(int hero) const { return Row(hero).awakenItemID; }
    int GetUpgradeItem(int hero) const { return Row(hero).upgradeItemID; }
    // The reverse of GetAwakenItem. It searches the rows and gives -1 when no character has this
    // awakening item.
    int GetAwakenItemToHeroIDX(int item) const;
    int GetCost(int hero) const { return Row(hero).lvUpCost; }
    int GetCostPer(int hero) const { return Row(hero).costPer; }
    int GetRewardExp(int hero) const { return Row(hero).rewardExp; }

    // The base values, equal to the totals at lv 0. The GetAdd getters give the growth per level,
    // not a sum.
    double GetHP(int hero) const { return Row(hero).hp.base; }
    double GetATK(int hero) const { return Row(hero).attack.base; }
    double GetDEF(int hero) const { return Row(hero).defense.base; }
    double GetAddHP(int hero) const { return Row(hero).hp.perLevel; }
    double GetAddATK(int hero) const { return Row(hero).attack.perLevel; }
    double GetAddDEF(int hero) const { return Row(hero).defense.perLevel; }
    // Here lv is the stored level, counted from 0. Passing the level shown to the player, which is
    // one higher, would add one step of growth too many.
    double GetTotalHP(int hero, int lv) const { return Row(hero).hp.At(lv); }
    double GetTotalATK(int hero, int lv) const { return Row(hero).attack.At(lv); }
    double GetTotalDEF(int hero, int lv) const { return Row(hero).defense.At(lv); }
    // As rates are per mille, 250 here stands for 25 percent.
    int GetCritical(int hero) const { return Row(hero).critical; }
    int GetCriticalATK(int hero) const { return Row(hero).criticalAtk; }
    int GetPenetration(int hero) const { return Row(hero).penetration; }
    int GetHitRate(int hero) const { return Row(hero).hitRate; }
    int GetAvoid(int hero) const { return Row(hero).avoid; }

    // The normal attack. Its delay is a fraction of the motion's length, and GetHeroHit its projectile.
    float GetRange(int hero) const { return Row(hero).range; }
    float GetNormalHitDelay(int hero) const { return Row(hero).hitDelay; }
    int GetNormalHitEffect(int hero) const { return Row(hero).hitEffect; }
    int GetNormalHitSound(int hero) const { return Row(hero).hitSound; }
    int GetHeroHit(int hero) const { return Row(hero).hit; }

    // The "valid" getters count only the slots that hold a skill.
    int GetHeroSkillCount(int hero) const { return hero < 0 ? 0 : HeroSkillSlots; }
    // Takes a slot from 0 to 5, which may be empty and then holds -1. GetValidSkillID instead
    // takes a position among the filled slots, so its bound is GetValidSkillCount and not
    // GetHeroSkillCount.
    int GetSkillID(int hero, int slot) const { return IdAt(Row(hero).skillID, slot); }
    int GetValidSkillCount(int hero) const;
    int GetValidSkillID(int hero, int position) const;
    // Gives a slot for GetSkillID, not a position for GetValidSkillID; the two differ once an
    // empty slot comes earlier. The result is -1 for a negative hero or a skill that the hero
    // lacks.
    int IndexOfHeroSkill(int hero, int skill) const;

    int GetHeroIntroVoice(int hero) const { return Row(hero).introVoice; }
    int GetHeroFightVoice(int hero) const { return Row(hero).fightVoice; }
    int GetHeroCheerupVoice(int hero) const { return Row(hero).cheerupVoice; }
    int GetHeroSkillVoice(int hero) const { return Row(hero).skillVoice; }
};

}  // namespace game
