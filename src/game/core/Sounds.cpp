#include "game/core/Sounds.h"

#include "game/core/ResourceMgr.h"

namespace game {

void PlaySound(Fx effect)
{
    Resources().PlaySound(SoundGroup::Effects, static_cast<int>(effect));
}

void PlayVoice(int number)
{
    Resources().PlaySound(SoundGroup::Voice, number);
}

}  // namespace game
