#pragma once

#include "engine/runtime/SceneManager.h"
#include "game/battle/BattleMgr.h"

namespace game {

// The two halves of BuildBattleScene that are the same for every mode.
void LoadBattleScene(Node& scene);
void AddBattleManagers(Node& scene);

// Fills a scene from the package's file of its name, which uses the template "battle": a unit of the mode's
// class goes on each slot, then come the managers and the mode's controller. The mode adds its display.
template <class Controller, class Hero, class Enemy>
void BuildBattleScene(Node& scene)
{
    LoadBattleScene(scene);
    for (const auto& slot : scene.At("Units/Heroes").Children())
        slot->Add<Hero>();
    for (const auto& slot : scene.At("Units/Enemies").Children())
        slot->Add<Enemy>();
    AddBattleManagers(scene);
    scene.AddChild("Controller").Add<Controller>();
}

}  // namespace game
