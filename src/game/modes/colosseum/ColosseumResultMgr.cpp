/*
 * Opens with one of two emblems, switching both each time so that an earlier result never lingers,
 * and plays the matching sound.
 */
#include "game/modes/colosseum/ColosseumResultMgr.h"

#include "game/core/Sounds.h"

namespace game {

void ColosseumResultMgr::Bind(ui::Layout& layout)
{
    m_Win = layout.Get("Win");
    m_Lose = layout.Get("Lose");
}

void ColosseumResultMgr::Show(bool isWin)
{
    Open();
    m_Win->SetActive(isWin);
    m_Lose->SetActive(!isWin);
    PlaySound(isWin ? Fx::Victory : Fx::Defeat);
}

}  // namespace game
