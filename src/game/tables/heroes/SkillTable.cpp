/*
 * Resolves a skill's text; skill -1 gives "UnknownSkill-1" in its place.
 */
#include "game/tables/heroes/SkillTable.h"

namespace game {

std::string SkillTable::TextOf(int skill, TextId text)
{
    return skill < 0 ? Format("UnknownSkill{0}", skill) : GetText(text);
}

}  // namespace game
