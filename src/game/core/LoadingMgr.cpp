/*
 * Sets a randomly picked picture before opening, so the curtain does not appear with the previous
 * one.
 */
#include "game/core/LoadingMgr.h"

#include "engine/device/Random.h"
#include "engine/ui/Texture.h"
#include "game/core/ResourceMgr.h"

namespace game {

void LoadingMgr::Show()
{
    constexpr int Pictures = 11;
    GetLayout().Get<ui::Texture>("Picture")->SetTexture(ResourceMgr::GetTexture("Loading", Dice().Range(0, Pictures)));
    Open();
}

}  // namespace game
