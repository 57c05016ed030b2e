/*
 * Reads the skill rows and answers for them by skill number. SkillRecord::Columns moves a row's
 * cells into the fields, and the getters of SkillTable then look up a row and hand out one field
 * of it. Names and descriptions also pass through TextOf, which puts a placeholder in place of the
 * text when the number is negative. To walk the effects of a skill, count up to
 * GetSkillEffectTypeCount and ask for the type and value of each slot.
 */
#pragma once

#include "game/tables/AbilityType.h"
#include "game/tables/Table.h"

namespace game {

// Every type but Passive is cast; the hero's slot decides whether by hand or by itself.
enum class SkillType { None = -1, Cast, Passive };

enum class SkillTarget { None = -1, Self, OneAlly, AllAllies, Foe, AllFoes };

inline constexpr int SkillEffectSlots = 5;

struct SkillRecord : NamedRecord {
    // One slot takes two columns, the type and then the value, so the five slots together take ten
    // columns between durationTime and castEffect.
    struct Effect {
        AbilityType type = AbilityType::Unknown;
        int value = 0;

        void Columns(auto& read) { read(type, value); }
    };

    SkillType type = SkillType::None;
    int coolDown = 0;
    SkillTarget target = SkillTarget::None;
    float durationTime = 0;
    std::array<Effect, SkillEffectSlots> effects;
    int castEffect = -1, shotEffect = -1, targetEffect = -1, durationEffect = -1;
    float hitDelay = 0;
    int castSound = -1, shotSound = -1, hitSound = -1, durationSound = -1;
    float effectPlayTime = -1;

    // The order of the arguments is the order of the columns, and the second call goes on where
    // the first one stopped. A new field must be read at the place where its column stands, or the
    // fields after it take the wrong cells.
    void Columns(auto& read)
    {
        Head(read);
        read(type, coolDown, target, durationTime, effects, castEffect, shotEffect, targetEffect, durationEffect);
        read(hitDelay, castSound, shotSound, hitSound, durationSound, effectPlayTime);
    }
};

// Every skill of every character and team colour: whom it reaches, what it does, and how it looks and sounds.
// Times are seconds, but for the hit delay, which is a fraction of the motion's length.
class SkillTable : protected Table<SkillRecord> {
public:
    static constexpr std::string_view TableName = "Skill";

    int GetSkillCount() const { return RowCount(); }
    // Row is called before TextOf looks at the number, so it is asked for negative skills as well.
    std::string GetSkillName(int skill) const { return TextOf(skill, Row(skill).name); }
    std::string GetSkillDescription(int skill) const { return TextOf(skill, Row(skill).description); }
    SkillType GetSkillType(int skill) const { return Row(skill).type; }
    SkillTarget GetSkillTarget(int skill) const { return Row(skill).target; }
    int GetSkillCoolDown(int skill) const { return Row(skill).coolDown; }
    float GetSkillDurationTime(int skill) const { return Row(skill).durationTime; }

    // Counts the slots, not the filled ones: a skill with two effects still gives 5, so a caller
    // has to expect AbilityType::Unknown among them. A negative skill gives 0, and a loop over its
    // effects does nothing.
    int GetSkillEffectTypeCount(int skill) const { return skill < 0 ? 0 : SkillEffectSlots; }
    AbilityType GetSkillEffectType(int skill, int slot) const { return ElementAt(Row(skill).effects, slot).type; }
    int GetSkillEffectValue(int skill, int slot) const { return ElementAt(Row(skill).effects, slot).value; }

    float GetSkillHitDelay(int skill) const { return Row(skill).hitDelay; }
    float GetSkillEffectPlayTime(int skill) const { return Row(skill).effectPlayTime; }
    int GetSkillCastEffect(int skill) const { return Row(skill).castEffect; }
    int GetSkillShotEffect(int skill) const { return Row(skill).shotEffect; }
    int GetSkillTargetEffect(int skill) const { return Row(skill).targetEffect; }
    int GetSkillCastSound(int skill) const { return Row(skill).castSound; }
    int GetSkillShotSound(int skill) const { return Row(skill).shotSound; }
    int GetSkillHitSound(int skill) const { return Row(skill).hitSound; }
    int GetSkillDurationSound(int skill) const { return Row(skill).durationSound; }

private:
    static std::string TextOf(int skill, TextId text);
};

}  // namespace game
