/*
 * Turns effect and voice numbers into calls on the resource manager, with a sound group for each.
 */
#include "game/core/Sounds.h"

#include "game/core/ResourceMgr.h"

namespace game {

void PlaySound(Fx effect)
{
    PlayEffectSound(static_cast<int>(effect));
}

void PlayEffectSound(int number)
{
    Resources().PlaySound(SoundGroup::Effects, number);
}

void PlayVoice(int number)
{
    Resources().PlaySound(SoundGroup::Voice, number);
}

}  // namespace game
