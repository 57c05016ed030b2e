/*
 * Loads the prefab of a battle scene, sorts its nodes into layers, and adds the managers that the
 * modes share.
 */
#include "game/battle/BattleScene.h"

#include "engine/scene/Prefab.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Layers.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/effects/HitMgr.h"

namespace game {

void LoadBattleScene(Node& scene)
{
    InstantiateInto("Scenes/" + scene.Name(), scene);
    // Nodes that AddBattleManagers adds later are not reached by this loop.
    for (const auto& child : scene.Children())
        child->SetLayerRecursively(child->Name() == "Units" ? Node::DefaultLayer : Layer::Scenery);
}

void AddBattleManagers(Node& scene)
{
    // "Units" and "Cameras" must already exist, so the scene is loaded first.
    scene.At("Units").Add<UnitMgr>();
    scene.At("Cameras").Add<CameraMgr>();
    scene.AddChild("Effects").Add<EffectMgr>();
    scene.AddChild("Projectiles").Add<HitMgr>();
}

}  // namespace game
